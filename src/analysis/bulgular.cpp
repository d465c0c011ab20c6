// The built-in checks, each a plain comparison; differences are rounded to
// the kuruş before a tolerance is applied, so one kuruş never raises a
// finding and two always do.
#include "analysis/bulgular.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <nlohmann/json.hpp>

#include "analysis/gelir_tablosu.h"
#include "workspace/bicim.h"
#include "workspace/cozum.h"
#include "workspace/tutar.h"

namespace dengemat {

namespace {

// An amount inside a finding text: 2 decimals, the language's separators and
// a minus sign.
std::string tutar(double x, Dil dil) {
    // Rounds to the kuruş before formatting, so the amount in a finding's text is the same rounded
    // value that the check compared against its tolerance.
    return sayiBicimle(kurusaYuvarla(x), dil, 2);
}

// Puts one amount between a prefix and a suffix in each language. Each side is formatted with its
// own language's separators, so callers pass only the text around the number, never the number as
// text.
IkiDilliMetin tutarli(const std::string& tr, double x, const std::string& trSon,
                      const std::string& en, const std::string& enSon) {
    return {tr + tutar(x, Dil::tr) + trSon, en + tutar(x, Dil::en) + enSon};
}

// Looks up an account by its exact code. The pointer is borrowed from `c` and is null when the
// code is not in the resolution.
const AnaHesap* hesapBul(const HesapCozumu& c, std::string_view kod) {
    const auto h = c.hesaplar.find(std::string(kod));
    return h == c.hesaplar.end() ? nullptr : &h->second;
}

// An account that is not in the resolution counts as a zero balance. The checks on 100, 131, 500,
// 501 and 540 therefore work the same when those accounts are absent.
double bakiye(const HesapCozumu& c, std::string_view kod) {
    const AnaHesap* h = hesapBul(c, kod);
    return h == nullptr ? 0.0 : h->bakiye;
}

bool sifirSayilir(double x) {
    return std::fabs(kurusaYuvarla(x)) <= 0.005;
}

// Each builder fills only the member its kind reads and leaves the other one empty.
BulguEylemi hesapEylemi(std::string kod) {
    return {"hesap", "", std::move(kod)};
}
BulguEylemi ekranEylemi(std::string ekran) {
    return {"ekran", std::move(ekran), ""};
}
// These actions need no target: the trial-balance editor and the check tab of the current period.
const BulguEylemi kMizan{"mizan", "", ""};
const BulguEylemi kDenetim{"denetim", "", ""};

// The actions and the advice of a finding, by the part of its id before the
// first "-".
void eylemleriKoy(Bulgu& b, const DonemAnalizi& a) {
    // Only ids that `yerlesikBulgular` creates reach this function, through its `ekle`. Patch-rule
    // findings build their actions in `bulgulariTopla` instead.
    const HesapCozumu& c = a.cozum;
    // When the id has no "-", `find` returns npos and `substr(0, npos)` keeps the whole id. So
    // "mizanDenge" and "ters-320" both give the key before any dash.
    const std::string anahtar = b.id.substr(0, b.id.find('-'));
    // Adds an account-card button only for accounts the resolution knows, so no button ever opens
    // the card of a missing account.
    const auto varsa = [&](std::string_view kod) {
        if (hesapBul(c, kod) != nullptr) b.eylemler.push_back(hesapEylemi(std::string(kod)));
    };
    if (anahtar == "mizanDenge" || anahtar == "bakiyeDenge") {
        b.eylemler = {kMizan, kDenetim, ekranEylemi("veri")};
        b.cozum = IkiDilliMetin{
            "Mizanın tamamı yüklenmiş mi bakın: eksik satırı mizana ekleyin ya da yanlış tutarı "
            "düzeltip Kaydet'e basın. Dosyanın kendisi eksikse mizanı yeniden yükleyin.",
            "Check that the whole trial balance was loaded: add the missing row or fix the wrong "
            "amount in the trial balance and press Save. If the file itself is incomplete, load "
            "it again."};
    } else if (anahtar == "tutarsiz") {
        // For these ids `b.hesap` is always set by the caller, so the `value_or` fallback is not
        // used by the built-in checks.
        b.eylemler = {hesapEylemi(b.hesap.value_or("")), kMizan};
        b.cozum = IkiDilliMetin{
            "Ana hesap satırını alt hesaplarla mizanda karşılaştırın; bir alt hesap eksik "
            "yüklenmiş olabilir. Tablolarda alt hesaplar kullanılıyor.",
            "Compare the parent row with its sub-accounts in the trial balance; a sub-account may "
            "be missing. The statements use the sub-accounts."};
    } else if (anahtar == "tanimsiz") {
        b.eylemler = {kDenetim, kMizan, ekranEylemi("veri")};
        b.cozum = IkiDilliMetin{
            "Toplam ya da başlık satırlarıysa sorun yok. Hesap kodu olması gerekiyorsa mizanda "
            "kodu düzeltin ya da yüklerken 'Hesap Kodu' sütununun doğru eşlendiğine bakın.",
            "Fine if these are total or heading rows. If they should be accounts, fix the code in "
            "the trial balance or check the 'Account code' column mapping when loading."};
    } else if (anahtar == "bilancoFark") {
        b.eylemler = {ekranEylemi("bilanco"), kMizan};
        b.cozum = IkiDilliMetin{
            "Mizanda 8–9. sınıf ya da hesap planı dışı satırları ve eksik satırları kontrol edin.",
            "Check class 8–9 or out-of-chart rows and missing rows in the trial balance."};
    } else if (anahtar == "yedi") {
        // Collects class-7 accounts with a non-zero balance in the map's iteration order. The size
        // test runs before each push and the list starts empty, so at most four account buttons
        // come before the income-statement and trial-balance buttons.
        for (const auto& [kod, h] : c.hesaplar) {
            if (b.eylemler.size() == 4) break;
            if (h.sinif == "7" && !sifirSayilir(h.bakiye)) b.eylemler.push_back(hesapEylemi(kod));
        }
        b.eylemler.push_back(ekranEylemi("gelir"));
        b.eylemler.push_back(kMizan);
        b.cozum = IkiDilliMetin{
            "7/A seçeneğinde 7. sınıf giderler dönem sonunda yansıtma hesaplarıyla (711, 721, "
            "731, 741, 751, 761, 771 …) 6. sınıfa ya da stoklara aktarılır. Yansıtma kaydı "
            "muhasebe programında yapılıp mizan yeniden yüklenince uyarı kalkar; o zamana kadar "
            "tutar gelir tablosunda ayrı satırda (E) gösterilir.",
            "Under option 7/A, class-7 costs are transferred at period end to class 6 or "
            "inventory through the allocation accounts (711, 721, 731, 741, 751, 761, 771 …). "
            "Once the allocation entry is booked in your accounting software and the trial "
            "balance is reloaded, the alert clears; until then the amount is shown on its own "
            "income-statement line (E)."};
    } else if (anahtar == "kapanis") {
        b.eylemler = {ekranEylemi("veri")};
        b.cozum = IkiDilliMetin{
            "Kademeli gelir tablosu için kapanış kaydından önceki (geçici) mizanı yükleyin.",
            "Load the trial balance from before the closing entry for a multi-step income "
            "statement."};
    } else if (anahtar == "ters") {
        b.eylemler = {hesapEylemi(b.hesap.value_or("")), kMizan};
        b.cozum = IkiDilliMetin{
            "Hesabın hareketlerini muhasebe programında inceleyin; yükleme hatasıysa mizanda "
            "borç/alacak tutarlarını düzeltin.",
            "Review the account's postings in your accounting software; if it is a loading "
            "error, fix the debit/credit amounts in the trial balance."};
    } else if (anahtar == "bankaAlacak") {
        // 102 is pushed without a check because this finding is only raised when account 102
        // exists. 300 is added only if it is present.
        b.eylemler = {hesapEylemi("102")};
        varsa("300");
        b.eylemler.push_back(ekranEylemi("bilanco"));
    } else if (anahtar == "ozkaynakEksi" || anahtar == "ttk376") {
        b.eylemler = {ekranEylemi("bilanco")};
        // The equity accounts that exist, in this fixed order, follow the balance-sheet button.
        for (const std::string_view kod : {"500", "540", "580", "591"})
            varsa(kod);
    } else if (anahtar == "cariDusuk") {
        b.eylemler = {ekranEylemi("oranlar"), ekranEylemi("bilanco")};
    } else if (anahtar == "faizYuku") {
        b.eylemler = {ekranEylemi("gelir")};
        varsa("660");
        varsa("661");
        b.eylemler.push_back(ekranEylemi("oranlar"));
    } else if (b.hesap) {
        b.eylemler = {hesapEylemi(*b.hesap)};
    }
}

// Reverse balances that are part of normal bookkeeping, or reported elsewhere.
constexpr std::array<std::string_view, 12> kTersIstisnalari = {
    "102", "190", "191", "360", "391", "393", "570", "580", "590", "591", "690", "692"};

// Runs the checks in a fixed order: data integrity first, then indicators. Every finding goes
// through `ekle`, which attaches its actions and advice before storing it.
std::vector<Bulgu> yerlesikBulgular(const DonemAnalizi& a, const OranTemeli& t) {
    const HesapCozumu& c = a.cozum;
    std::vector<Bulgu> liste;
    const auto ekle = [&](Bulgu b) {
        eylemleriKoy(b, a);
        liste.push_back(std::move(b));
    };

    // When the debit and credit totals already disagree, the balance-sum check is skipped, so one
    // imbalance is not reported twice.
    bool mizanDengesiz = false;
    // This check runs only when both totals were read from the file.
    if (c.toplamBorc && c.toplamAlacak) {
        const double fark = kurusaYuvarla(*c.toplamBorc - *c.toplamAlacak);
        // The comparison uses the rounded value. A difference of 0.01 gives `fabs` = 0.01, which
        // is not > 0.01, so nothing is raised. A difference of 0.02 raises a finding.
        if (std::fabs(fark) > 0.01) {
            mizanDengesiz = true;
            ekle({"mizanDenge",
                  "kritik",
                  {"Mizan dengede değil", "Trial balance does not balance"},
                  tutarli("Borç toplamı − alacak toplamı = ", fark,
                          ". Eksik ya da fazla satır olabilir.", "Total debits − total credits = ",
                          ". Rows may be missing or duplicated."),
                  std::nullopt,
                  std::nullopt,
                  {}});
        }
    }
    // The balance-sum check runs only when the totals were missing or matched.
    if (const double toplam = kurusaYuvarla(c.bakiyeToplami);
        !mizanDengesiz && std::fabs(toplam) > 0.01)
        ekle({"bakiyeDenge",
              "kritik",
              {"Bakiyeler toplamı sıfır değil", "Balances do not sum to zero"},
              tutarli("Borç bakiyeleri − alacak bakiyeleri = ", toplam, ".",
                      "Debit balances − credit balances = ", "."),
              std::nullopt,
              std::nullopt,
              {}});
    // One finding per parent/child mismatch. Its id "tutarsiz-<kod>" and its `hesap` select the
    // matching branch in `eylemleriKoy`.
    for (const Tutarsizlik& x : c.tutarsizlik)
        ekle({"tutarsiz-" + x.kod,
              "uyari",
              {x.kod + ": ana hesap alt hesapların toplamını tutmuyor",
               x.kod + ": parent account does not equal its sub-accounts"},
              {"Ana hesap satırı " + tutar(x.ana, Dil::tr) + ", alt hesaplar toplamı " +
                   tutar(x.altToplam, Dil::tr) + ". Tablolarda alt hesaplar kullanıldı.",
               "Parent row " + tutar(x.ana, Dil::en) + ", sub-accounts " +
                   tutar(x.altToplam, Dil::en) + ". Sub-accounts were used."},
              x.kod,
              std::nullopt,
              {}});
    if (!c.tanimsiz.empty()) {
        // Quotes at most the first three unmatched codes, while the count is the full size. With
        // five rows the title says 5 and the text quotes three codes.
        std::string kodlar;
        for (std::size_t i = 0; i < c.tanimsiz.size() && i < 3; ++i)
            kodlar += (i == 0 ? "\"" : ", \"") + c.tanimsiz[i].kod + "\"";
        const std::string n = std::to_string(c.tanimsiz.size());
        ekle({"tanimsiz",
              "bilgi",
              {n + " satır hesap planına uymadı", n + " rows did not match the chart of accounts"},
              {"Örnek: " + kodlar +
                   ". Bu satırlar tablolara girmedi (toplam/başlık satırı olabilir).",
               "Example: " + kodlar + ". These rows were left out (may be total/header rows)."},
              std::nullopt,
              std::nullopt,
              {}});
    }
    // The balance-sheet difference uses the same kuruş rounding and 0.01 threshold as the
    // trial-balance check.
    if (const double fark = kurusaYuvarla(a.bilanco.fark); std::fabs(fark) > 0.01)
        ekle({"bilancoFark",
              "kritik",
              {"Bilanço denkleşmiyor", "Balance sheet does not balance"},
              tutarli("Aktif − pasif = ", fark,
                      ". 8 ve 9. sınıf hesaplarını ya da eksik satırları kontrol edin.",
                      "Assets − liabilities = ", ". Check class 8/9 accounts or missing rows."),
              std::nullopt,
              std::nullopt,
              {}});
    // `sifirSayilir` applies kuruş rounding, so a leftover below half a kuruş does not raise the
    // class-7 warning.
    if (const double y = a.gelir.yansitilmamis; !sifirSayilir(y))
        ekle({"yedi",
              "uyari",
              {"7. sınıfta yansıtılmamış maliyet var", "Class 7 costs not yet allocated"},
              tutarli("", y,
                      " tutarında maliyet 6. sınıfa/stoklara yansıtılmamış. Gelir tablosunda ayrı "
                      "kademe olarak gösterildi.",
                      "",
                      " of costs has not been allocated to class 6 or inventory. Shown as a "
                      "separate line."),
              std::nullopt,
              std::nullopt,
              {}});
    // Informational only: a trial balance taken after the closing entry cannot give a multi-step
    // income statement.
    if (a.gelir.kapanisYapilmis)
        ekle({"kapanis",
              "bilgi",
              {"Gelir tablosu hesapları 690/692'ye kapatılmış",
               "Income statement closed to 690/692"},
              {"Kademeli gelir tablosu için kapanış kaydından ÖNCEKİ mizanı yükleyin.",
               "Load the trial balance from BEFORE the closing entry for a multi-step income "
               "statement."},
              std::nullopt,
              std::nullopt,
              {}});
    // Checks every resolved account for a reverse balance, except those in `kTersIstisnalari` and
    // those that `tersBakiyeMi` accepts. Bank account 102 is handled by its own check further
    // down.
    for (const auto& [kod, h] : c.hesaplar) {
        if (std::find(kTersIstisnalari.begin(), kTersIstisnalari.end(), kod) !=
                kTersIstisnalari.end() ||
            !tersBakiyeMi(h))
            continue;
        // Classes 1 and 2 get the asset wording, and every other class gets the liability/equity
        // wording. Credit balances are negative, so an asset balance of -250 is negated and shown
        // as 250.
        const bool aktif = h.sinif == "1" || h.sinif == "2";
        const IkiDilliMetin aciklama =
            aktif ? tutarli("Aktif hesap alacak bakiyesi veriyor (", -h.bakiye, ").",
                            "Asset account shows a credit balance (", ").")
                  : tutarli("Pasif hesap borç bakiyesi veriyor (", h.bakiye, ").",
                            "Liability/equity account shows a debit balance (", ").");
        ekle(
            {"ters-" + kod,
             kod == "100" ? "kritik" : "uyari",
             {kod + " " + hesapGorunenAdi(h, Dil::tr) + ": ters bakiye", kod + ": reverse balance"},
             aciklama,
             kod,
             std::nullopt,
             {}});
    }
    // The rounded balance must be below -0.005, meaning a credit balance of at least one kuruş.
    if (const AnaHesap* banka = hesapBul(c, "102");
        banka != nullptr && kurusaYuvarla(banka->bakiye) < -0.005)
        ekle({"bankaAlacak",
              "uyari",
              {"102 Bankalar alacak bakiyesi veriyor", "102 Banks shows a credit balance"},
              {"Kredili mevduat hesabı kullanımı olabilir; bilançoda 300 Banka Kredileri'nde "
               "gösterilmesi beklenir.",
               "Possibly an overdraft; normally presented under 300 Bank Loans."},
              "102",
              std::nullopt,
              {}});
    // Negative equity and the half-capital test are exclusive. When equity is already negative,
    // only the critical finding is raised.
    if (t.ozkaynak < 0) {
        ekle({"ozkaynakEksi",
              "kritik",
              {"Özkaynak eksi", "Negative equity"},
              {"Borçlar varlıkları aşıyor (TTK 376/3 borca batıklık göstergesi). Bilgilendirme "
               "amaçlıdır.",
               "Liabilities exceed assets (over-indebtedness indicator under Turkish Commercial "
               "Code 376/3). For information only."},
              std::nullopt,
              std::nullopt,
              {}});
    } else {
        // Credit balances are negative, so the sum is negated to make capital positive. When 500
        // and 501 sum to a credit of 100000, `sermaye` is 100000.
        const double sermaye = -bakiye(c, "500") - bakiye(c, "501");
        // Subtracting the (negative) 540 balance adds the legal reserves. With `sermaye` 100000
        // and 540 at -10000, `yari` is 55000, so equity of 50000 raises "ttk376".
        const double yari = (sermaye - bakiye(c, "540")) / 2;
        if (sermaye > 0 && t.ozkaynak < yari)
            ekle({"ttk376",
                  "uyari",
                  {"Sermayenin yarısı karşılıksız kalmış olabilir",
                   "Half of the capital may be lost"},
                  {"Özkaynak " + tutar(t.ozkaynak, Dil::tr) + " < (sermaye + yasal yedek) / 2 = " +
                       tutar(yari, Dil::tr) + " — TTK 376/1 göstergesi. Bilgilendirme amaçlıdır.",
                   "Equity " + tutar(t.ozkaynak, Dil::en) + " < (capital + legal reserves) / 2 = " +
                       tutar(yari, Dil::en) + " — TCC 376/1 indicator. For information only."},
                  std::nullopt,
                  std::nullopt,
                  {}});
    }
    // This check is skipped when there are no short-term liabilities, so a company without them is
    // never flagged.
    if (t.kvyk > 0 && t.donenVarlik < t.kvyk)
        ekle({"cariDusuk",
              "uyari",
              {"Dönen varlıklar kısa vadeli borçları karşılamıyor",
               "Current assets do not cover current liabilities"},
              tutarli("Net işletme sermayesi ", t.donenVarlik - t.kvyk, ".", "Net working capital ",
                      "."),
              std::nullopt,
              std::nullopt,
              {}});
    // The finding fires when cash exceeds 5% of total assets. For example, 60000 in 100 against a
    // total of 1000000 is 6%.
    if (t.toplamAktif > 0 && bakiye(c, "100") / t.toplamAktif > 0.05) {
        // One decimal with a full stop in both languages, as the texts write it.
        std::string p = sayiBicimle(bakiye(c, "100") / t.toplamAktif * 100, Dil::en, 1);
        // English formatting uses a full stop for decimals. Removing its grouping commas leaves
        // the plain "6.0" that both texts use.
        std::erase(p, ',');
        ekle({"sisKasa",
              "bilgi",
              {"Kasa bakiyesi yüksek", "High cash-on-hand balance"},
              {"Kasa, toplam aktifin %" + p +
                   "'i. Yüksek kasa bakiyesi incelemelerde sorgulanabilir.",
               "Cash on hand is " + p +
                   "% of total assets; high balances may be questioned in "
                   "audits."},
              "100",
              std::nullopt,
              {}});
    }
    // A positive, rounded 131 balance (a debit) raises the finding. A zero or credit balance does
    // not.
    if (const double ortak = bakiye(c, "131"); kurusaYuvarla(ortak) > 0.005)
        ekle({"ortakAlacak",
              "bilgi",
              {"Ortaklardan alacak var", "Receivables from shareholders"},
              tutarli("131 bakiyesi ", ortak,
                      ". Faiz (adat) ve transfer fiyatlandırması açısından mali müşavirinizle "
                      "değerlendirin.",
                      "Account 131 balance ",
                      ". Review interest and transfer-pricing aspects with your accountant."),
              "131",
              std::nullopt,
              {}});
    // The finding is raised when operating profit is less than 1.5 times finance costs. With
    // finance costs of 100, an operating profit of 140 raises it and 150 does not.
    if (t.finansmanGideri > 0 && t.faaliyetKari < 1.5 * t.finansmanGideri)
        ekle({"faizYuku",
              "uyari",
              {"Faiz yükü faaliyet kârına göre yüksek",
               "Interest burden is high relative to operating profit"},
              {"Faaliyet kârı finansman giderinin 1,5 katının altında.",
               "Operating profit is below 1.5× finance costs."},
              std::nullopt,
              std::nullopt,
              {}});
    return liste;
}

// The ordering operators compare exactly, while "=" and "!=" allow half a kuruş. Any other
// operator gives none, which `kosulSaglaniyor` treats as not met.
std::optional<bool> karsilastir(double x, std::string_view kar, double deger) {
    constexpr double tolerans = 0.005;
    if (kar == "<") return x < deger;
    if (kar == "<=") return x <= deger;
    if (kar == ">") return x > deger;
    if (kar == ">=") return x >= deger;
    if (kar == "=") return std::fabs(x - deger) <= tolerans;
    if (kar == "!=") return std::fabs(x - deger) > tolerans;
    return std::nullopt;
}

// Sums every account whose code starts with the prefix, so "10" adds 100, 101, 102 and so on. An
// empty prefix would match every account, which is why the callers reject empty prefixes first.
double onekToplami(const HesapCozumu& c, std::string_view onek) {
    double toplam = 0;
    for (const auto& [kod, h] : c.hesaplar)
        if (kod.starts_with(onek)) toplam += h.bakiye;
    return toplam;
}

// Any unrecognised level sorts together with "bilgi", after the critical findings and the
// warnings.
int seviyeSirasi(std::string_view seviye) {
    if (seviye == "kritik") return 0;
    if (seviye == "uyari") return 1;
    return 2;
}

} // namespace

// Input that is not an object gives an all-empty condition. Its empty `tur` matches no kind, so
// `kosulSaglaniyor` returns false for it.
YamaKosulu yamaKosuluJsondan(const nlohmann::json& j) {
    YamaKosulu k;
    if (!j.is_object()) return k;
    const auto metin = [&j](const char* ad) {
        const auto i = j.find(ad);
        return i != j.end() && i->is_string() ? i->get<std::string>() : std::string();
    };
    k.tur = metin("tur");
    k.kod = metin("kod");
    k.grup = metin("grup");
    k.pay = metin("pay");
    k.payda = metin("payda");
    k.kar = metin("kar");
    if (const auto d = j.find("deger"); d != j.end() && d->is_number()) {
        const double x = d->get<double>();
        // Infinite or NaN numbers leave `deger` empty, which makes every comparison condition
        // fail.
        if (std::isfinite(x)) k.deger = x;
    }
    if (const auto o = j.find("olmali"); o != j.end() && o->is_boolean()) k.olmali = o->get<bool>();
    return k;
}

bool kosulSaglaniyor(const YamaKosulu& k, const HesapCozumu& c) {
    // The comparison fails when `deger` is absent or the operator is unknown.
    const auto karsilastirma = [&k](double x) {
        return k.deger && karsilastir(x, k.kar, *k.deger).value_or(false);
    };
    if (k.tur == "bakiye") {
        const AnaHesap* h = hesapBul(c, k.kod);
        return h != nullptr && karsilastirma(h->bakiye);
    }
    if (k.tur == "grupToplam") return !k.grup.empty() && karsilastirma(onekToplami(c, k.grup));
    if (k.tur == "oran") {
        if (k.pay.empty() || k.payda.empty()) return false;
        const double payda = onekToplami(c, k.payda);
        // A denominator that rounds to zero fails the condition instead of dividing by it.
        return std::fabs(payda) > 0.005 && karsilastirma(onekToplami(c, k.pay) / payda);
    }
    if (k.tur == "tersBakiye") {
        const AnaHesap* h = hesapBul(c, k.kod);
        return h != nullptr && tersBakiyeMi(*h);
    }
    // `olmali` must be given. When it is true the account must exist, and when it is false it must
    // be absent.
    if (k.tur == "hesapVar") return k.olmali && (hesapBul(c, k.kod) != nullptr) == *k.olmali;
    return false; // formul and anything unknown
}

std::vector<Bulgu> bulgulariTopla(const DonemAnalizi& analiz, const OranTemeli& temel,
                                  std::span<const YamaKurali> kurallar) {
    // Built-in findings come first, so within a level they stay ahead of the rule findings.
    std::vector<Bulgu> liste = yerlesikBulgular(analiz, temel);
    for (const YamaKurali& r : kurallar) {
        // A rule with no conditions never fires. Otherwise every condition must hold.
        if (r.kosullar.empty() ||
            !std::all_of(r.kosullar.begin(), r.kosullar.end(),
                         [&](const YamaKosulu& k) { return kosulSaglaniyor(k, analiz.cozum); }))
            continue;
        // The id "yama:<patch>:<rule>" keeps rules from different patches apart. The rule's level
        // is copied as given, and its only possible action is its account's card.
        Bulgu b{
            "yama:" + r.yama + ":" + r.id, r.seviye, r.baslik, r.aciklama, r.hesap, r.cozum, {}};
        if (r.hesap && hesapBul(analiz.cozum, *r.hesap) != nullptr)
            b.eylemler.push_back(hesapEylemi(*r.hesap));
        liste.push_back(std::move(b));
    }
    // `stable_sort` orders by level only, so critical findings come first. The order of built-in
    // checks and of rules within each level is kept.
    std::stable_sort(liste.begin(), liste.end(), [](const Bulgu& a, const Bulgu& b) {
        return seviyeSirasi(a.seviye) < seviyeSirasi(b.seviye);
    });
    return liste;
}

IkiDilliMetin bulguSeviyesiAdi(std::string_view seviye) {
    if (seviye == "kritik") return {"Kritik", "Critical"};
    if (seviye == "uyari") return {"Uyarı", "Warning"};
    return {"Bilgi", "Info"};
}

// Counts every finding whose level is not "bilgi", including findings with unknown levels.
std::size_t dikkatGerekenSayisi(std::span<const Bulgu> bulgular) {
    return static_cast<std::size_t>(std::count_if(
        bulgular.begin(), bulgular.end(), [](const Bulgu& b) { return b.seviye != "bilgi"; }));
}

// The kind is tested before the screen. "veri" and any unrecognised screen get the reload label.
IkiDilliMetin eylemEtiketi(const BulguEylemi& e) {
    if (e.tur == "hesap") return {e.kod + " hesap kartı", "Account " + e.kod};
    if (e.tur == "mizan") return {"Mizanı aç ve düzelt", "Open and edit the trial balance"};
    if (e.tur == "denetim") return {"Denetim ayrıntısı", "Check details"};
    if (e.ekran == "bilanco") return {"Bilançoya git", "Go to balance sheet"};
    if (e.ekran == "gelir") return {"Gelir tablosuna git", "Go to income statement"};
    if (e.ekran == "oranlar") return {"Oranlara git", "Go to ratios"};
    return {"Mizanı yeniden yükle", "Load trial balance again"};
}

} // namespace dengemat
