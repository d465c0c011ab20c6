// Build-time tool: writes a C++ file that holds the given files as byte
// arrays, served by the app server as the front end.
//   varlik_gomucu OUT.cpp ROOT FILE...
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

static std::string turBul(const fs::path& yol) {
    const std::string uzanti = yol.extension().string();
    if (uzanti == ".html") return "text/html; charset=utf-8";
    if (uzanti == ".js" || uzanti == ".mjs") return "text/javascript; charset=utf-8";
    if (uzanti == ".css") return "text/css; charset=utf-8";
    if (uzanti == ".svg") return "image/svg+xml";
    if (uzanti == ".png") return "image/png";
    if (uzanti == ".json") return "application/json";
    if (uzanti == ".woff2") return "font/woff2";
    if (uzanti == ".txt") return "text/plain; charset=utf-8";
    return "application/octet-stream";
}

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: varlik_gomucu OUT.cpp ROOT FILE...\n";
        return 2;
    }
    const fs::path kok = argv[2];
    std::ostringstream out;
    out << "// Generated at build time. Do not edit.\n#include \"core/varliklar.h\"\n"
           "namespace dengemat {\nnamespace {\n";
    std::vector<std::pair<std::string, std::string>> girdiler;
    for (int i = 3; i < argc; ++i) {
        const fs::path dosya = argv[i];
        std::ifstream in(dosya, std::ios::binary);
        if (!in) {
            std::cerr << "cannot read " << dosya << "\n";
            return 1;
        }
        const std::string icerik((std::istreambuf_iterator<char>(in)), {});
        const std::string ad = "v" + std::to_string(i);
        out << "const unsigned char " << ad << "[] = {";
        for (size_t k = 0; k < icerik.size(); ++k) {
            if (k % 24 == 0) out << "\n";
            out << static_cast<unsigned>(static_cast<unsigned char>(icerik[k])) << ",";
        }
        out << "0};\n";
        std::string yol = "/" + fs::relative(dosya, kok).generic_string();
        girdiler.emplace_back(yol, ad + "|" + std::to_string(icerik.size()) + "|" + turBul(dosya));
    }
    out << "const Varlik varliklar[] = {\n";
    for (const auto& [yol, bilgi] : girdiler) {
        const auto a = bilgi.find('|');
        const auto b = bilgi.find('|', a + 1);
        out << "  {\"" << yol << "\", \"" << bilgi.substr(b + 1)
            << "\", {reinterpret_cast<const char*>(" << bilgi.substr(0, a) << "), "
            << bilgi.substr(a + 1, b - a - 1) << "}},\n";
    }
    out << "};\n} // namespace\nstd::span<const Varlik> gomuluVarliklar() { return varliklar; "
           "}\n}\n";

    // Only touch the output when it changed, so the executable is not relinked needlessly.
    std::ifstream eski(argv[1], std::ios::binary);
    const std::string eskiIcerik((std::istreambuf_iterator<char>(eski)), {});
    if (eskiIcerik == out.str()) return 0;
    std::ofstream yaz(argv[1], std::ios::binary);
    yaz << out.str();
    return yaz ? 0 : 1;
}
