// The program table and the search for a program's mark.
#include "import/program_profilleri.h"

#include <algorithm>

#include "import/desenler.h"
#include "workspace/metin.h"

namespace dengemat {

namespace {

// The mark search reads at most this many leading rows; a mark lower in the sheet is never seen.
constexpr std::size_t kIzSatiri = 15;

// Only ASCII 'a'..'z' count, so a digit, a blank, punctuation or any other byte after "eta" leaves
// the match standing.
bool harf(char c) {
    return c >= 'a' && c <= 'z';
}

// The end of the text counts as a boundary as well as a blank or "/".
bool sinir(std::string_view metin, std::size_t konum) {
    return konum >= metin.size() || metin[konum] == ' ' || metin[konum] == '/';
}

// `kelime` standing alone: at the start or after a blank or "/", and at the
// end or before one.
bool kelimeVar(std::string_view metin, std::string_view kelime) {
    // Every occurrence is tried, searching again one past the last hit. In "xpelinor pelinor" the
    // first hit fails its left boundary and the second matches. An empty text never matches.
    for (std::size_t konum = metin.find(kelime); konum != std::string_view::npos;
         konum = metin.find(kelime, konum + 1)) {
        const bool once = konum == 0 || metin[konum - 1] == ' ' || metin[konum - 1] == '/';
        if (once && sinir(metin, konum + kelime.size())) return true;
    }
    return false;
}

bool herhangiKelime(std::string_view metin, std::initializer_list<std::string_view> kelimeler) {
    return std::ranges::any_of(kelimeler, [&](std::string_view k) { return kelimeVar(metin, k); });
}

bool herhangiParca(std::string_view metin, std::initializer_list<std::string_view> parcalar) {
    return std::ranges::any_of(
        parcalar, [&](std::string_view p) { return metin.find(p) != std::string_view::npos; });
}

// "eta sql", "eta v8", or "eta" as a word start not followed by a letter,
// directly or after one blank ("eta 2025" yes, "eta mizan" no).
bool etaIzi(std::string_view metin) {
    // Traces: in "eta 2025" the blank is skipped and '2' is not a letter, so true. "eta mizan"
    // reaches 'm', so that hit fails. In "beta" the 'b' before it rejects the hit. A bare "eta"
    // runs past the end, so true. In "eta-x", '-' is not a letter, so true.
    if (herhangiParca(metin, {"eta sql", "eta v8"})) return true;
    for (std::size_t konum = metin.find("eta"); konum != std::string_view::npos;
         konum = metin.find("eta", konum + 1)) {
        if (konum > 0 && metin[konum - 1] != ' ' && metin[konum - 1] != '/') continue;
        std::size_t sonra = konum + 3;
        if (sonra < metin.size() && metin[sonra] == ' ') ++sonra;
        if (sonra >= metin.size() || !harf(metin[sonra])) return true;
    }
    return false;
}

IkiDilliMetin dogrulanamadi(std::string tr, std::string en) {
    return {std::move(tr), std::move(en)};
}

// The table order is the order programIziBul reports profiles in. Only pelinor, tarvena and
// korvesta carry "dogrulandi". "genel" has no mark, so it is never found and only names the
// unrecognised case. The mark literals are matched against baslikNormal output, so they must be
// written in the form that function produces. Layout ids are listed preferred first, and each must
// name a layout the layout table knows.
std::vector<ProgramProfili> profilleriKur() {
    const std::string dogru = "dogrulandi";
    const std::string yanlis = "dogrulanmadi";
    return {
        {"pelinor",
         {"Pelinor (web)", "Pelinor (web)"},
         [](std::string_view m) { return kelimeVar(m, "pelinor"); },
         dogru,
         {"anahtar5", "klasik5"},
         {{"Pelinor web çıktısında hesap kodu 3 haneli ana hesaptır (Rapor Merkezi) ya da fiş "
           "satırındaki koddur (Mizan ekranı).",
           "In the Pelinor web export the account code is the 3-digit main account (report "
           "centre) or the voucher line code (trial balance screen)."}},
         {{"cikti",
           "",
           {"CSV: UTF-8 bayt sırası işaretli, virgül ayraçlı, nokta ondalıklı, başlığın üstünde "
            "satır yok; sütunlar Hesap Kodu · Hesap Adı · Borç · Alacak · Bakiye (işaretli bakiye "
            "= borç − alacak).",
            "CSV: UTF-8 with byte-order mark, comma delimiter, dot decimals, no rows above the "
            "header; columns Hesap Kodu · Hesap Adı · Borç · Alacak · Bakiye (signed balance = "
            "debit − credit)."}},
          {"cikti",
           "",
           {"xlsx: hesap · ad · borc · alacak · bakiye anahtarlı sütunlar ve TOPLAM satırı.",
            "xlsx: columns keyed hesap · ad · borc · alacak · bakiye, with a TOPLAM row."}}}},
        {"tarvena",
         {"Tarvena", "Tarvena"},
         [](std::string_view m) { return kelimeVar(m, "tarvena"); },
         dogru,
         {"klasik5"},
         {},
         {{"cikti",
           "",
           {"CSV: UTF-8 bayt sırası işaretli, virgül ayraçlı, nokta ondalıklı, başlığın üstünde "
            "satır yok; sütunlar Hesap Kodu · Hesap Adı · Borç · Alacak · Bakiye.",
            "CSV: UTF-8 with byte-order mark, comma delimiter, dot decimals, no rows above the "
            "header; columns Hesap Kodu · Hesap Adı · Borç · Alacak · Bakiye."}}}},
        {"korvesta",
         {"Pelinor masaüstü (Korvesta)", "Pelinor desktop (Korvesta)"},
         [](std::string_view m) {
             // The two phrases are matched as plain substrings, with no word boundary, unlike
             // "korvesta".
             return kelimeVar(m, "korvesta") ||
                    herhangiParca(m, {"tdhp hesap ozet", "mizan hesap ozeti"});
         },
         dogru,
         {"klasik5"},
         {},
         {{"cikti",
           "",
           {"xlsx: başlığın üstünde başlık satırları, başlık 4. satırda; tutarlar Türkçe "
            "biçimli metin (\"1.234,56\").",
            "xlsx: title rows above a header on row 4; amounts stored as Turkish-formatted text "
            "(\"1.234,56\")."}}}},
        {"logo",
         {"Logo (Tiger / GO / Wings / j-Guar)", "Logo (Tiger / GO / Wings / j-Guar)"},
         [](std::string_view m) {
             // Each of these words is enough on its own when it stands alone, so a title cell
             // holding just "wings" or "unity" is attributed to this profile. "j guar"/"jguar"
             // match anywhere, even inside a longer word.
             return herhangiKelime(m, {"logo", "tiger", "go 3", "go3", "unity", "wings"}) ||
                    herhangiParca(m, {"j guar", "jguar"});
         },
         yanlis,
         {"kesinMizan", "klasik6", "ciftBaslik6"},
         {},
         {{"belge",
           "",
           {"\"Kesin Mizan\" penceresinin sütunları Hesap Kodu · Hesap Açıklaması · Dahil "
            "Edilecek Hesaplar · Borç Toplamı · Alacak Toplamı · Borç Kalanı · Alacak Kalanı; "
            "ikincil kaynaktan alındı, doğrulanmadı.",
            "The \"Kesin Mizan\" window columns are Hesap Kodu · Hesap Açıklaması · Dahil "
            "Edilecek Hesaplar · Borç Toplamı · Alacak Toplamı · Borç Kalanı · Alacak Kalanı; "
            "taken from a secondary source, not verified."}}}},
        {"netsis",
         {"Logo Netsis", "Logo Netsis"},
         [](std::string_view m) { return kelimeVar(m, "netsis"); },
         yanlis,
         {"klasik6", "ciftBaslik6", "klasik5"},
         {},
         {{"belge", "",
           dogrulanamadi("Netsis mizan çıktısının başlıkları bu turda doğrulanamadı; program "
                         "yalnız başlık/dosya adındaki \"Netsis\" izinden tanınır.",
                         "Netsis export headers could not be verified; the program is "
                         "recognised only from the \"Netsis\" marker in the title rows or file "
                         "name.")}}},
        {"mikro",
         {"Mikro Yazılım", "Mikro Yazılım"},
         [](std::string_view m) { return kelimeVar(m, "mikro"); },
         yanlis,
         {"klasik6", "ciftBaslik6", "devirli"},
         {},
         {{"belge",
           "",
           {"Raporlar Excel'e, başlık satırlarını da aktaran bir seçenekle gönderilir.",
            "Reports go to Excel with an option that also exports the title rows."}}}},
        {"zirve",
         {"Zirve Yazılım", "Zirve Yazılım"},
         [](std::string_view m) { return kelimeVar(m, "zirve"); },
         yanlis,
         {"klasik6", "klasik5"},
         {},
         {{"belge", "",
           dogrulanamadi("Zirve mizan çıktısının başlıkları doğrulanamadı; tanıma yalnız "
                         "\"Zirve\" izine dayanır.",
                         "Zirve export headers could not be verified; detection relies only on "
                         "the \"Zirve\" marker.")}}},
        {"luca",
         {"Luca (TÜRMOB)", "Luca (TÜRMOB)"},
         [](std::string_view m) { return kelimeVar(m, "luca"); },
         yanlis,
         {"klasik6", "klasik5"},
         {},
         {{"belge",
           "",
           {"Excel sütunları Hesap Kodu · Hesap Adı · Borç · Alacak · Borç Bakiye · Alacak "
            "Bakiye; üstte 5-6 başlık satırı (firma, vergi numarası, dönem).",
            "The Excel has the columns Hesap Kodu · Hesap Adı · Borç · Alacak · Borç Bakiye · "
            "Alacak Bakiye with 5 to 6 title rows (company, tax number, period) above."}}}},
        {"eta",
         {"ETA (SQL / V8)", "ETA (SQL / V8)"},
         etaIzi,
         yanlis,
         {"klasik6", "klasik5"},
         {},
         {}},
        {"nebim",
         {"Nebim (V3 / Winner)", "Nebim (V3 / Winner)"},
         [](std::string_view m) {
             // Either word alone, standing as a word, marks the profile.
             return herhangiKelime(m, {"nebim", "winner"});
         },
         yanlis,
         {"klasik6", "klasik5"},
         {},
         {{"belge", "",
           dogrulanamadi("Nebim V3 / Winner mizan başlıkları doğrulanamadı.",
                         "Nebim V3 / Winner export headers could not be verified.")}}},
        {"parasut",
         {"Paraşüt", "Paraşüt"},
         [](std::string_view m) { return kelimeVar(m, "parasut"); },
         yanlis,
         {"klasik5", "klasik6"},
         {},
         {{"belge", "",
           dogrulanamadi("Paraşüt mizan raporunun Excel başlıkları doğrulanamadı.",
                         "Paraşüt trial balance Excel headers could not be verified.")}}},
        {"uyumsoft",
         {"Uyumsoft", "Uyumsoft"},
         [](std::string_view m) {
             // "uyumsoft" must stand as a word, but "uyum yazilim" matches anywhere in the text.
             return kelimeVar(m, "uyumsoft") || herhangiParca(m, {"uyum yazilim"});
         },
         yanlis,
         {"klasik6", "klasik5"},
         {},
         {{"belge", "",
           dogrulanamadi("Uyumsoft mizan başlıkları doğrulanamadı.",
                         "Uyumsoft trial balance headers could not be verified.")}}},
        {"genel",
         {"Tanınmayan program (genel eşleme)", "Unrecognised program (generic mapping)"},
         nullptr,
         std::nullopt,
         {},
         {},
         {}},
    };
}

} // namespace

// Built once on first call, so the ProgramIzi::profil pointers and references handed out stay
// valid for the whole run.
const std::vector<ProgramProfili>& programProfilleri() {
    static const std::vector<ProgramProfili> profiller = profilleriKur();
    return profiller;
}

std::vector<ProgramIzi> programIziBul(std::span<const HucreSatiri> satirlar,
                                      std::string_view dosyaAdi, std::string_view sayfaAdi) {
    // The texts are searched in this order: file name, sheet name, then cells row by row, left to
    // right. Empty names stay in the list, but no mark can match an empty text.
    std::vector<std::string> metinler = {baslikNormal(dosyaAdi), baslikNormal(sayfaAdi)};
    // first() with the min keeps the span in range when the sheet has fewer than kIzSatiri rows.
    for (const HucreSatiri& satir : satirlar.first(std::min(satirlar.size(), kIzSatiri))) {
        for (const HucreDegeri& hucre : satir) {
            std::string normal = baslikNormal(hucreMetni(hucre));
            if (!normal.empty()) metinler.push_back(std::move(normal));
        }
    }
    std::vector<ProgramIzi> izler;
    // Each profile adds at most one entry, the first text carrying its mark, so one sheet can
    // report several programs in table order. A text containing both the words "logo" and "netsis"
    // yields logo, then netsis.
    for (const ProgramProfili& profil : programProfilleri()) {
        if (profil.iz == nullptr) continue;
        const auto bulunan = std::ranges::find_if(metinler, profil.iz);
        if (bulunan != metinler.end()) izler.push_back({&profil, *bulunan});
    }
    return izler;
}

} // namespace dengemat
