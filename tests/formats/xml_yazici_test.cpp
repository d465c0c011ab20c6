// The XML writer: every text and attribute escaped, characters XML cannot
// carry as _xHHHH_, literal _xHHHH_ kept, broken UTF-8 replaced; and the
// result of a hostile company name is a document a parser accepts.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "formats/xml_yazici.h"

namespace dengemat {
namespace {

TEST(XmlYazici, EscapesTextAndAttributes) {
    struct Durum {
        std::string girdi, metin, nitelik;
    };
    const Durum durumlar[] = {
        {"Ay & Yıldız <Ltd>", "Ay &amp; Yıldız &lt;Ltd&gt;", "Ay &amp; Yıldız &lt;Ltd&gt;"},
        {"\"a\" 'b'", "\"a\" 'b'", "&quot;a&quot; 'b'"},
        {"a\tb\nc\rd", "a\tb\nc\rd", "a&#9;b&#10;c&#13;d"},
        {std::string("x\x01y\x1Fz", 5), "x_x0001_y_x001F_z", "x_x0001_y_x001F_z"},
        {std::string("\0", 1), "_x0000_", "_x0000_"},
        {"\xEF\xBF\xBE", "_xFFFE_", "_xFFFE_"},
        // A literal escape keeps its meaning: its underscore is escaped.
        {"_x0041_ and _x41_ and _xZZZZ_", "_x005F_x0041_ and _x41_ and _xZZZZ_",
         "_x005F_x0041_ and _x41_ and _xZZZZ_"},
        {"ok\xC3", "ok\xEF\xBF\xBD", "ok\xEF\xBF\xBD"},
        {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD",
         "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"₺ 😀 İıŞ", "₺ 😀 İıŞ", "₺ 😀 İıŞ"},
    };
    for (const Durum& d : durumlar) {
        EXPECT_EQ(xmlMetni(d.girdi), d.metin) << d.girdi;
        EXPECT_EQ(xmlNiteligi(d.girdi), d.nitelik) << d.girdi;
    }
}

TEST(XmlYazici, WritesWellFormedElements) {
    std::string xml;
    XmlYazici y(xml);
    y.bildirim();
    y.ac("sheet");
    y.nitelik("name", std::string_view("Ay & Yıldız <Ltd>\x01"));
    y.nitelik("n", std::int64_t{42});
    y.nitelik("x", 0.1);
    y.ac("empty");
    y.kapat();
    y.oge("t", "a < b\n\x02");
    y.ac("v");
    y.ham("<b>raw</b>");
    y.kapat();
    y.kapat();
    EXPECT_EQ(y.acikSayisi(), 0u);
    EXPECT_EQ(xml, "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
                   "<sheet name=\"Ay &amp; Yıldız &lt;Ltd&gt;_x0001_\" n=\"42\" x=\"0.1\">"
                   "<empty/><t>a &lt; b\n_x0002_</t><v><b>raw</b></v></sheet>");
    pugi::xml_document belge;
    ASSERT_TRUE(belge.load_string(xml.c_str()));
    EXPECT_STREQ(belge.child("sheet").attribute("name").value(), "Ay & Yıldız <Ltd>_x0001_");
    EXPECT_STREQ(belge.child("sheet").child("t").text().get(), "a < b\n_x0002_");
}

} // namespace
} // namespace dengemat
