// The session's commands as the screens call them.
#include "komut_ortami.h"

#include <gtest/gtest.h>

namespace dengemat {
namespace {

using nlohmann::json;

// Turns a failure into {"HATA": message}, so errors are compared as JSON. Success must be a JSON
// reply, or std::get throws.
class OturumKomutlari : public test::KomutOrtami {
protected:
    json cagir(const std::string& ad, json arg = json::object()) {
        auto sonuc = tablo.calistir(ad, {std::move(arg), std::nullopt, {}});
        if (!sonuc) return {{"HATA", sonuc.hata().metin()}};
        return std::get<json>(*sonuc);
    }
};

// A new session has exactly one company, which is active. An unknown id reads as null. A raw write
// of the active company shows in oturum->firmaVerisi at once. Broken JSON, 50,000-deep nesting
// (refused at the 64-level limit) and deleting the last company are refused.
TEST_F(OturumKomutlari, CompanyStoreCommandsFollowTheSession) {
    const json liste = cagir("firma_listesi");
    ASSERT_EQ(liste["firmalar"].size(), 1u);
    const std::string id = liste["aktif"];
    EXPECT_EQ(liste["firmalar"][0]["cip"]["tr"], "kaydedilmedi");

    EXPECT_EQ(cagir("vt_firma_oku", {{"id", "hic-yok"}}), nullptr);
    const json belge = json::parse(cagir("vt_firma_oku", {{"id", id}}).get<std::string>());
    EXPECT_EQ(belge["donemler"], json::array());

    // A raw write of the active company is seen by the session at once.
    const json yeni = {{"donemler", {{{"id", "p1"}, {"ad", "2025/12"}, {"bitis", "2025-12-31"}}}},
                       {"aktif", "p1"}};
    EXPECT_EQ(cagir("vt_firma_yaz", {{"id", id}, {"json", yeni.dump()}}), nullptr);
    EXPECT_EQ(oturum->firmaVerisi(id)->donemler.size(), 1u);
    EXPECT_EQ(cagir("vt_firma_yaz", {{"id", id}, {"json", "{"}})["HATA"], "JSON: parse error");
    // Nested far deeper than any document: refused before a tree exists,
    // where copying or printing it would have overflowed the stack.
    const std::string derin = std::string(50'000, '[') + std::string(50'000, ']');
    EXPECT_EQ(cagir("vt_firma_yaz", {{"id", id}, {"json", derin}})["HATA"],
              "Belge çok derin / Document is nested too deeply: > 64");
    EXPECT_EQ(cagir("vt_firma_sil", {{"id", id}})["HATA"],
              "son firma silinemez / the last company cannot be deleted");

    const json durum = cagir("vt_durum");
    EXPECT_EQ(durum["firma_sayisi"], 1);
    EXPECT_EQ(durum["rozet"]["en"], "🔒 Encrypted database on this device");
}

// A run of consecutive letters is named as the rule broken; a strong password has no rule and
// strength 3. Saving without yol asks for a path. Saving with one stores it as the company's file,
// which then opens. A string for kilitsiz is a type error.
TEST_F(OturumKomutlari, PasswordCheckAndSaveFlow) {
    const json zayif = cagir("parola_denetle", {{"parola", "abcdefgh"}});
    EXPECT_EQ(zayif["kural"]["en"],
              "The password cannot be a run of consecutive characters (1234…, abcd…).");
    EXPECT_EQ(zayif["gucSatiri"]["tr"], "Güç: zayıf");
    const json iyi = cagir("parola_denetle", {{"parola", "Mizan-2026-Analiz!"}});
    EXPECT_EQ(iyi["kural"], nullptr);
    EXPECT_EQ(iyi["guc"], 3);

    const std::string id = cagir("firma_listesi")["aktif"];
    EXPECT_EQ(cagir("firma_kaydet", {{"id", id}})["durum"], "yol_gerekli");
    const std::string yol = (klasor / "f.dengemat").string();
    const json kayit = cagir("firma_kaydet", {{"id", id}, {"yol", yol}});
    EXPECT_EQ(kayit["durum"], "kaydedildi");
    EXPECT_EQ(kayit["firma"]["dosya"], yol);
    EXPECT_EQ(cagir("firma_dosyasi_ac", {{"yol", yol}})["durum"], "acildi");
    EXPECT_EQ(cagir("firma_kaydet", {{"id", id}, {"kilitsiz", "evet"}})["HATA"],
              "yanlış argüman türü / wrong argument type: firma_kaydet.kilitsiz (boolean)");
}

// The backup password is stored, yet yedek_ayarlari shows only that one exists. An empty klasor
// falls back to a folder under Belgeler. A backup writes one file for the one company, so an
// automatic backup right after is not due and returns null.
TEST_F(OturumKomutlari, BackupSettingsNeverShowThePassword) {
    EXPECT_EQ(
        cagir(
            "yedek_ayarla",
            {{"otomatik", true}, {"klasor", ""}, {"parolali", true}, {"parola", "yedek-parola-7"}}),
        nullptr);
    const json ayar = cagir("yedek_ayarlari");
    EXPECT_EQ(ayar["parolaVar"], true);
    EXPECT_EQ(ayar.dump().find("yedek-parola-7"), std::string::npos);
    EXPECT_EQ(ayar["gecerliKlasor"], (klasor / "Belgeler/Dengemat Yedek").string());
    const json sonuc = cagir("yedek_al");
    EXPECT_EQ(sonuc["yazilanlar"].size(), 1u);
    EXPECT_EQ(sonuc["mesaj"]["en"], "1 companies backed up");
    EXPECT_EQ(cagir("otomatik_yedek"), nullptr) << "just backed up: not due";
}

} // namespace
} // namespace dengemat
