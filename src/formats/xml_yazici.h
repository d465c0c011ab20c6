// A streaming XML writer for the packages we write (workbooks, reports).
// Every text and attribute value is escaped here, so a company name such as
// "Ay & Yıldız <Ltd>" or an imported name holding a control character can
// never break a part: characters XML 1.0 cannot carry are written as
// _xHHHH_, and a literal _xHHHH_ keeps its underscore escaped so a reader
// gives back the text as it was. Bytes that are not UTF-8 become U+FFFD.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dengemat {

class XmlYazici {
public:
    // Appends to `hedef`, which must outlive the writer.
    explicit XmlYazici(std::string& hedef) : hedef_(hedef) {}

    // <?xml version="1.0" encoding="UTF-8" standalone="yes"?> and a line break.
    void bildirim();
    // Starts an element; attributes follow until content or the close.
    void ac(std::string_view etiket);
    void nitelik(std::string_view ad, std::string_view deger);
    void nitelik(std::string_view ad, std::int64_t deger);
    void nitelik(std::string_view ad, double deger); // shortest round-trip form
    void metin(std::string_view metin);
    // A fragment already in XML form (kept as it is).
    void ham(std::string_view xml);
    // Closes the innermost open element: "/>" when it got no content.
    void kapat();
    // An element holding only text: <etiket>metin</etiket>.
    void oge(std::string_view etiket, std::string_view metin);

    [[nodiscard]] std::size_t acikSayisi() const { return acik_.size(); }

private:
    void basligiBitir();

    std::string& hedef_;
    std::vector<std::string> acik_;
    bool basliktaMi_ = false;
};

// The escaped forms themselves, for callers that build text another way.
[[nodiscard]] std::string xmlMetni(std::string_view metin);
[[nodiscard]] std::string xmlNiteligi(std::string_view deger);

} // namespace dengemat
