// A fresh folder for one test, removed afterwards.
#pragma once

#include <filesystem>
#include <random>
#include <string>

namespace dengemat::test {

class GeciciKlasor {
public:
    // The name joins two random_device draws under the system temp folder. create_directories
    // builds it and throws on failure.
    GeciciKlasor() {
        std::random_device rastgele;
        yol_ = std::filesystem::temp_directory_path() /
               ("dengemat-test-" + std::to_string(rastgele()) + std::to_string(rastgele()));
        std::filesystem::create_directories(yol_);
    }
    // Errors go into the error_code, so removal never throws from the destructor.
    ~GeciciKlasor() {
        std::error_code yoksay;
        std::filesystem::remove_all(yol_, yoksay);
    }
    // Copying is deleted, so two objects cannot remove the same folder.
    GeciciKlasor(const GeciciKlasor&) = delete;
    GeciciKlasor& operator=(const GeciciKlasor&) = delete;

    [[nodiscard]] const std::filesystem::path& yol() const { return yol_; }
    [[nodiscard]] std::filesystem::path operator/(const std::string& ad) const { return yol_ / ad; }

private:
    std::filesystem::path yol_;
};

} // namespace dengemat::test
