// The `dengemat` executable: the desktop start, the headless server and the
// command-line verbs.
#include "app/fiil_analiz.h"
#include "app/fiil_calisma_alani.h"
#include "app/fiil_dax.h"
#include "app/fiil_enflasyon.h"
#include "app/fiil_excel.h"
#include "app/fiil_firma.h"
#include "app/fiil_hesap.h"
#include "app/fiil_mizan_oku.h"
#include "app/fiil_model.h"
#include "app/fiil_nakit_akis.h"
#include "app/fiil_pano.h"
#include "app/sunucu_calistir.h"
#include "app/yigin_ayari.h"
#include "base/dosya.h"
#include "core/kimlik.h"

#include <sys/stat.h>

#include <CLI/CLI.hpp>

#include <csignal>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

// Builds every option and verb as one CLI11 tree, then parses argv and runs exactly one path. Many
// verbs bind the same local variables (json, dil, dosya, analizDosyalari, donemAyari). At most one
// verb can be parsed, so a shared variable only ever holds that verb's values. Each verb branch
// returns the verb's own exit code. With no verb, or with `sunucu`, the server starts; the global
// server options only matter there.
int main(int argc, char** argv) {
    using namespace dengemat;
    // Everything this program creates (folders, stores, journals, files)
    // holds the user's companies: private to the user from the start.
    ::umask(077);
    // A file-size limit reached is a failed write the caller reports, not a
    // kill that loses the session.
    std::signal(SIGXFSZ, SIG_IGN);
    // The description and the program name come from kimlik, so the help header and the version
    // line stay in step with the product identity.
    CLI::App uygulama{std::string(kimlik::tanim), "dengemat"};
    // `--version` prints the product name and version joined by one space, then exits through
    // CLI11_PARSE before any verb runs.
    uygulama.set_version_flag("--version",
                              std::string(kimlik::urunAdi) + " " + std::string(kimlik::surum));
    // Zero verbs is allowed and means the desktop window. A second verb on one command line is a
    // parse error.
    uygulama.require_subcommand(0, 1);
    // Global options may also follow the verb: `dengemat sunucu --veri DIR`.
    uygulama.fallthrough();

    // Kept as an optional so "not given" stays distinct from any path. Only the firma verbs and
    // the server receive it; every other verb ignores it.
    std::optional<std::string> veri;
    uygulama.add_option("--veri", veri,
                        "Veri klasörü / data folder (öntanımlı / default: DENGEMAT_VERI, "
                        "$XDG_DATA_HOME/com.norvikon.dengemat)");
    // Read only by the server paths. The help text gives 0 as "any port".
    std::uint16_t port = 0;
    // Both this and the script option are passed only to the server. Given to a verb, they are
    // parsed but have no effect.
    std::optional<std::string> ekranGoruntusu;
    uygulama.add_option("--ekran-goruntusu", ekranGoruntusu,
                        "Pencerenin resmini PNG olarak kaydedip kapanır (testler için) / saves a "
                        "picture of the window and exits (for tests)");
    // Only the file's path is stored here. Its content is read after parsing, just before the
    // server starts.
    std::optional<std::string> pencereBetigi;
    uygulama.add_option("--pencere-betigi", pencereBetigi,
                        "Sayfa yüklenince bu dosyadaki betiği çalıştırır, sonucunu yazıp kapanır "
                        "(testler için) / runs this script file in the page, prints its result "
                        "and exits (for tests)");
    // Unlike the other global options, this binds to a plain integer, so the server always gets a
    // value; it is 0 when the flag is absent.
    uygulama.add_option("--port", port, "Uygulama sunucusunun portu / app server port (0: any)");

    // This verb has no options of its own; `fallthrough` lets the global options be written after
    // it.
    auto* sunucu = uygulama.add_subcommand(
        "sunucu", "Pencere açmadan sunucuyu başlatır / starts the server without a window");

    // Shared by every verb that offers `--json`. The options structs copy it after parsing,
    // because CLI11 writes into these locals rather than into the structs.
    bool json = false;
    // Single file path shared by coz, mizan-oku, firma kaydet and firma ac. Only one of them can
    // be parsed, so the value is never ambiguous.
    std::string dosya;
    // Its DOSYA may be a period document or a trial-balance file; fiilCoz receives the raw path.
    auto* coz = uygulama.add_subcommand(
        "coz",
        "Bir dönem dosyasını ana hesaplara çözer / resolves a period file into main accounts");
    coz->add_option(
           "DOSYA", dosya,
           "Dönem belgesi (JSON) ya da mizan dosyası / period document or trial-balance file")
        ->required();
    coz->add_flag("--json", json, "JSON çıktı / JSON output");

    auto* ornek =
        uygulama.add_subcommand("ornek", "Örnek dönemleri yazar / prints the sample periods");
    ornek->add_flag("--json", json, "JSON çıktı / JSON output");

    // One list of period files serves most analysis verbs. Some verbs mark it required and others
    // (model, olcu, olcu-sina, excel) do not.
    std::vector<std::string> analizDosyalari;
    // Defaults to "tr" for every verb that offers `--dil`. The value is passed on unchecked; the
    // help text names tr and en.
    std::string dil = "tr";
    auto* analiz = uygulama.add_subcommand(
        "analiz", "Dönemleri analiz eder: bilanço ve gelir tablosu / analyses periods: balance "
                  "sheet and income statement");
    analiz->add_option("DOSYA", analizDosyalari, "Dönem dosyaları / period files")->required();
    analiz->add_flag("--json", json, "JSON çıktı / JSON output");
    analiz->add_option("--dil", dil, "tr ya da en / tr or en");
    // One period setting is shared by `analiz` and `firma ice-aktar`, through the lambda below.
    DonemAyari donemAyari;
    bool tersBakiyeSinifla = false;
    // Adds `--donem` and `--ay` to the given verb, both bound to the same donemAyari. The caller's
    // options then reach analysis and import in the same shape.
    const auto donemSecenekleri = [&donemAyari](CLI::App* fiil) {
        fiil->add_option("--donem", donemAyari.ad,
                         "Tek dosyanın dönem adı; 2025/06 biçimi bitişi de belirler / period name "
                         "of a single file; the 2025/06 form also sets its end");
        fiil->add_option("--ay", donemAyari.ay,
                         "Gelir tablosunun kapsadığı ay sayısı / months the income statement "
                         "covers (1-12)");
    };
    donemSecenekleri(analiz);
    // A plain flag: false unless given. It travels to fiilAnaliz inside the aggregate built at
    // dispatch.
    analiz->add_flag("--ters-bakiye-sinifla", tersBakiyeSinifla,
                     "Ters bakiyeli hesapları bilançonun karşı tarafında gösterir / shows "
                     "wrong-side balances on the other side of the balance sheet");

    // Holds the opening and closing period names. Its json and dil fields are filled from the
    // shared locals only when this verb runs.
    NakitAkisSecenekleri nakitAkis;
    auto* nakitAkisFiili = uygulama.add_subcommand(
        "nakit-akis", "İki dönem arasında nakit akış tablosu / cash-flow statement between two "
                      "periods");
    nakitAkisFiili->add_option("DOSYA", analizDosyalari, "Dönem dosyaları / period files")
        ->required();
    nakitAkisFiili->add_option("--onceki", nakitAkis.onceki,
                               "Dönem başı (eski dönem) adı / opening period name");
    nakitAkisFiili->add_option("--simdiki", nakitAkis.simdiki,
                               "Dönem sonu (cari dönem) adı / closing period name");
    nakitAkisFiili->add_option("--dil", dil, "tr ya da en / tr or en");
    nakitAkisFiili->add_flag("--json", json, "JSON çıktı / JSON output");

    // Shared by `uyarilar` and `pano`; only `pano` offers `--aktif`, so for `uyarilar` that field
    // keeps its default.
    PanoSecenekleri pano;
    auto* uyarilarFiili = uygulama.add_subcommand(
        "uyarilar", "Dönemlerin gidişinden erken uyarılar / early warnings across the periods");
    uyarilarFiili->add_option("DOSYA", analizDosyalari, "Dönem dosyaları / period files")
        ->required();
    uyarilarFiili->add_option("--dil", dil, "tr ya da en / tr or en");
    uyarilarFiili->add_flag("--json", json, "JSON çıktı / JSON output");
    auto* panoFiili =
        uygulama.add_subcommand("pano", "Bir dönemin pano özeti / dashboard summary of one period");
    panoFiili->add_option("DOSYA", analizDosyalari, "Dönem dosyaları / period files")->required();
    panoFiili->add_option("--aktif", pano.aktif,
                          "Özetlenecek dönem (öntanımlı: son) / period to summarise (default: "
                          "the last)");
    panoFiili->add_option("--dil", dil, "tr ya da en / tr or en");
    panoFiili->add_flag("--json", json, "JSON çıktı / JSON output");

    // Collects the restatement choices: series, manual coefficient and custom index entries. Its
    // json and dil are set at dispatch.
    EnflasyonFiiliSecenekleri enflasyon;
    auto* enflasyonFiili = uygulama.add_subcommand(
        "enflasyon", "Önceki dönemi fiyat endeksiyle düzelterek karşılaştırır / compares two "
                     "periods with the earlier restated by a price index");
    enflasyonFiili->add_option("DOSYA", analizDosyalari, "Dönem dosyaları / period files")
        ->required();
    enflasyonFiili->add_option("--aktif", enflasyon.aktif,
                               "Cari dönem (öntanımlı: son) / current period (default: the last)");
    enflasyonFiili->add_option("--karsi", enflasyon.karsi,
                               "Karşılaştırılan dönem (öntanımlı: bir önceki) / period compared "
                               "with (default: the one before)");
    enflasyonFiili->add_option("--seri", enflasyon.seri, "yiufe, tufe ya da tufe2025");
    enflasyonFiili->add_option("--katsayi", enflasyon.katsayi,
                               "Elle düzeltme katsayısı / manual restatement coefficient");
    // With a comma delimiter, one flag can carry several entries. `--ozel-endeks
    // 2024-01=100,2024-02=103` yields two separate values, the same as giving the flag twice.
    enflasyonFiili
        ->add_option("--ozel-endeks", enflasyon.ozelEndeks,
                     "Kendi endeksiniz: YYYY-AA=değer / your own index: YYYY-MM=value")
        ->delimiter(',');
    enflasyonFiili->add_option("--dil", dil, "tr ya da en / tr or en");
    enflasyonFiili->add_flag("--json", json, "JSON çıktı / JSON output");
    // Stays empty when `--seri` is not given; fiilEndeks receives the optional as it is.
    std::optional<std::string> endeksSeri;
    auto* endeksFiili = uygulama.add_subcommand(
        "endeks", "Programdaki fiyat endeksi serileri / the price index series carried");
    endeksFiili->add_option("--seri", endeksSeri, "yiufe, tufe ya da tufe2025");
    endeksFiili->add_flag("--json", json, "JSON çıktı / JSON output");

    // One options struct for both account verbs. The filtering and sorting options exist only on
    // `hesaplar`, and `--kod` only on `hesap`.
    HesapFiiliSecenekleri hesapSecenekleri;
    auto* hesaplarFiili = uygulama.add_subcommand(
        "hesaplar", "Bütün dönemlerin ana hesap listesi / the main accounts of all periods");
    auto* hesapFiili = uygulama.add_subcommand("hesap", "Hesap kartı / account card");
    // The same four options go on both verbs, so DOSYA, --aktif, --dil and --json behave the same
    // way in each.
    for (auto* fiil : {hesaplarFiili, hesapFiili}) {
        fiil->add_option("DOSYA", analizDosyalari, "Dönem dosyaları / period files")->required();
        fiil->add_option("--aktif", hesapSecenekleri.aktif,
                         "Referans dönem (öntanımlı: son) / reference period (default: the last)");
        fiil->add_option("--dil", dil, "tr ya da en / tr or en");
        fiil->add_flag("--json", json, "JSON çıktı / JSON output");
    }
    hesaplarFiili->add_option("--sutun", hesapSecenekleri.sutun,
                              "kod, ad, grup, son, sinif, donemSayisi");
    hesaplarFiili->add_option("--islec", hesapSecenekleri.islec,
                              "baslar, icerir, esit, buyuk, kucuk");
    hesaplarFiili->add_option("--ara", hesapSecenekleri.ara, "Aranan metin / search text");
    // The help text allows a column name with an optional ":azalan" suffix, for example
    // "son:azalan". The text is stored unparsed.
    hesaplarFiili->add_option("--sirala", hesapSecenekleri.sirala,
                              "Sütun, isterseniz :azalan / column, optionally :azalan");
    // Required only on the single-account card; `hesaplar` lists without a code.
    hesapFiili->add_option("--kod", hesapSecenekleri.kod, "Hesap kodu / account code")->required();

    DaxFiiliSecenekleri daxSecenekleri;
    auto* daxFiili = uygulama.add_subcommand(
        "dax", "Bir modelde DAX ifadesi ya da sorgusu hesaplar / evaluates a DAX expression or "
               "query over a model");
    daxFiili->add_option("--model", daxSecenekleri.model, "Model JSON dosyası / model JSON file");
    // Unlike the analysis verbs, the period files are optional here; `--model` is another option
    // on the same verb.
    daxFiili->add_option("DOSYA", daxSecenekleri.dosyalar,
                         "Dönem dosyaları (çözümleme modeli) / period files (analysis model)");
    daxFiili->add_option("--dil", dil, "tr ya da en / tr or en");
    auto* daxIfade =
        daxFiili->add_option("--ifade", daxSecenekleri.ifade, "Skaler ifade / scalar expression");
    // `excludes` makes CLI11 reject a command line that gives both a scalar expression and a table
    // query, before any evaluation starts.
    daxFiili->add_option("--sorgu", daxSecenekleri.sorgu, "Tablo ifadesi / table expression")
        ->excludes(daxIfade);
    daxFiili->add_option("--sure", daxSecenekleri.sure, "Saniye sınırı / time limit in seconds");
    daxFiili->add_flag("--json", json, "JSON çıktı / JSON output");

    ModelFiiliSecenekleri modelSecenekleri;
    auto* modelFiili = uygulama.add_subcommand(
        "model", "Çözümleme modeli: tablolar, ilişkiler, ölçüler / the analysis model: tables, "
                 "relationships, measures");
    auto* olcuFiili = uygulama.add_subcommand(
        "olcu", "Ölçüleri süzgeçlerle hesaplar / evaluates measures under filters");
    auto* olcuSinaFiili = uygulama.add_subcommand(
        "olcu-sina", "Ek tablodaki bir kullanıcı ölçüsünü sınar / tests a user measure on a "
                     "user table");
    // The three model verbs share one options struct and the same four options; the verb-specific
    // options follow the loop.
    for (auto* fiil : {modelFiili, olcuFiili, olcuSinaFiili}) {
        fiil->add_option("DOSYA", analizDosyalari, "Dönem dosyaları / period files");
        fiil->add_option("--dil", dil, "tr ya da en / tr or en");
        fiil->add_flag("--json", json, "JSON çıktı / JSON output");
        fiil->add_option("--ek-tablo", modelSecenekleri.ekTablolar,
                         "Ek tablo JSON dosyası / user table JSON file");
    }
    // `olcu-sina` refuses to run unless table, name and DAX text are all given; CLI11 reports the
    // first one missing.
    olcuSinaFiili->add_option("--tablo", modelSecenekleri.tablo, "Ek tablo adı / user table")
        ->required();
    olcuSinaFiili->add_option("--ad", modelSecenekleri.ad, "Ölçü adı / measure name")->required();
    olcuSinaFiili->add_option("--dax", modelSecenekleri.dax, "DAX metni / DAX text")->required();
    olcuFiili->add_option("--olcu", modelSecenekleri.olcular, "Ölçü kimliği / measure id");
    olcuFiili->add_option("--suzgec", modelSecenekleri.suzgecler,
                          "Tablo[Sütun]=a|b / Table[Column]=a|b");
    olcuFiili->add_flag("--her-donem", modelSecenekleri.herDonem,
                        "Her dönem için ayrı / once per period");
    // Output goes to `--cikti`, which is required. Period files and user tables are optional
    // inputs.
    ExcelFiiliSecenekleri excelSecenekleri;
    auto* excelFiili = uygulama.add_subcommand(
        "excel", "Power Pivot çalışma kitabı yazar / writes the Power Pivot workbook");
    excelFiili->add_option("DOSYA", analizDosyalari, "Dönem dosyaları / period files");
    excelFiili->add_option("--cikti", excelSecenekleri.cikti, "Dosya ya da klasör / file or folder")
        ->required();
    excelFiili->add_option("--dil", dil, "Kitabın dili: tr ya da en / workbook language");
    excelFiili->add_option("--firma-adi", excelSecenekleri.firmaAdi,
                           "Panoda görünen firma adı / company name on the dashboard");
    excelFiili->add_option("--ek-tablo", excelSecenekleri.ekTablolar,
                           "Ek tablo JSON dosyası / user table JSON file");
    excelFiili->add_flag("--json", json, "JSON çıktı / JSON output");
    // Two required positionals in this order: the language first, then the DAX text, e.g.
    // `dengemat dax-cevir en "..."`.
    std::string ceviriDili, ceviriMetni;
    auto* daxCevirFiili = uygulama.add_subcommand(
        "dax-cevir", "DAX metnindeki model adlarını çevirir / translates a DAX text's model names");
    daxCevirFiili->add_option("DIL", ceviriDili, "tr ya da en / tr or en")->required();
    daxCevirFiili->add_option("METIN", ceviriMetni, "DAX metni / DAX text")->required();

    // Without `--sayfa` the optional stays empty and is passed on as such.
    std::optional<std::string> sayfaAdi;
    auto* mizanOku = uygulama.add_subcommand(
        "mizan-oku", "Bir mizan dosyasını okur: tespit, eşleme, dönem / reads a trial-balance "
                     "file: detection, mapping, period");
    mizanOku->add_option("DOSYA", dosya, "Mizan dosyası / trial-balance file")->required();
    mizanOku->add_option("--sayfa", sayfaAdi, "Sayfa adı / sheet name");
    mizanOku->add_flag("--json", json, "JSON çıktı / JSON output");

    // Filled after parsing with the data folder, the output mode and the optional password stream.
    FirmaFiili firmaFiili;
    // One flag shared by `kaydet` and `ac`: with it, the password is read from standard input
    // instead of arriving as an argument.
    bool parolaStdin = false;
    bool onay = false;
    // Company name, tax number and company id, each bound by a different firma subverb.
    std::string ad, vkn, id;
    std::vector<std::string> dosyalar;
    auto* firma = uygulama.add_subcommand("firma", "Firmalar / companies");
    // `dengemat firma` alone is a parse error, which guarantees one of the five subverbs below has
    // been parsed at dispatch.
    firma->require_subcommand(1);
    auto* listele = firma->add_subcommand("listele", "Firmaları listeler / lists the companies");
    listele->add_flag("--json", json, "JSON çıktı / JSON output");
    auto* ekle =
        firma->add_subcommand("ekle", "Yeni firma; kimliğini yazar / new company, prints its id");
    ekle->add_option("AD", ad, "Firma adı / company name")->required();
    ekle->add_option("--vkn", vkn, "Vergi numarası / tax number");
    auto* iceAktar = firma->add_subcommand(
        "ice-aktar", "Dönem dosyalarını firmaya ekler / adds period files to a company");
    iceAktar->add_option("ID", id, "Firma kimliği / company id")->required();
    iceAktar
        ->add_option("DOSYA", dosyalar,
                     "Dönem ya da mizan dosyaları / period or trial-balance files")
        ->required();
    // Import takes the same `--donem`/`--ay` options as `analiz`, into the same donemAyari, which
    // is then passed to fiilFirmaIceAktar.
    donemSecenekleri(iceAktar);
    auto* kaydet = firma->add_subcommand(
        "kaydet", "Firmayı firma dosyasına kaydeder / saves a company to a company file");
    kaydet->add_option("ID", id, "Firma kimliği / company id")->required();
    kaydet->add_option("DOSYA", dosya, "Hedef .dengemat dosyası / target file")->required();
    kaydet->add_flag(
        "--parola-stdin", parolaStdin,
        "Parolayla kilitle; parola standart girdiden / lock with a password from stdin");
    kaydet->add_flag("--json", json, "JSON çıktı / JSON output");
    auto* ac = firma->add_subcommand("ac", "Firma dosyasını açar / opens a company file");
    ac->add_option("DOSYA", dosya, ".dengemat dosyası / company file")->required();
    ac->add_flag("--parola-stdin", parolaStdin, "Parola standart girdiden / password from stdin");
    ac->add_flag("--onayla", onay,
                 "Kaydedilmemiş değişiklikleri atıp yeniden yükle / discard unsaved changes");
    ac->add_flag("--json", json, "JSON çıktı / JSON output");

    // On `--help`, `--version` or a parse error, this macro returns from main with CLI11's exit
    // code, so nothing below runs.
    CLI11_PARSE(uygulama, argc, argv);

    // A verb does its one job and exits; the server and the window run for
    // hours and keep malloc's own habits.
    if (coz->parsed() || ornek->parsed() || mizanOku->parsed() || analiz->parsed() ||
        nakitAkisFiili->parsed() || uyarilarFiili->parsed() || panoFiili->parsed() ||
        enflasyonFiili->parsed() || endeksFiili->parsed() || hesaplarFiili->parsed() ||
        hesapFiili->parsed() || firma->parsed() || daxFiili->parsed() || modelFiili->parsed() ||
        olcuFiili->parsed() || olcuSinaFiili->parsed() || daxCevirFiili->parsed() ||
        excelFiili->parsed())
        tekSeferlikYiginKur();

    // Each branch returns, so order matters only for readability; at most one verb is parsed.
    // `coz` needs no options struct and receives its arguments directly.
    if (coz->parsed()) return fiilCoz(dosya, json, std::cout, std::cerr);
    // The shared json and dil are copied into modelSecenekleri first. `olcu-sina` is checked
    // before the model-or-olcu choice, so the final ternary falls to fiilOlcu only for `olcu`.
    if (modelFiili->parsed() || olcuFiili->parsed() || olcuSinaFiili->parsed()) {
        modelSecenekleri.json = json;
        modelSecenekleri.dil = dil;
        if (olcuSinaFiili->parsed())
            return fiilOlcuSina(analizDosyalari, modelSecenekleri, std::cout, std::cerr);
        return modelFiili->parsed()
                   ? fiilModel(analizDosyalari, modelSecenekleri, std::cout, std::cerr)
                   : fiilOlcu(analizDosyalari, modelSecenekleri, std::cout, std::cerr);
    }
    // The json and dil fields must be set here; CLI11 wrote the shared locals, not this struct.
    if (excelFiili->parsed()) {
        excelSecenekleri.json = json;
        excelSecenekleri.dil = dil;
        return fiilExcel(analizDosyalari, excelSecenekleri, std::cout, std::cerr);
    }
    if (daxCevirFiili->parsed()) return fiilDaxCevir(ceviriDili, ceviriMetni, std::cout, std::cerr);
    if (daxFiili->parsed()) {
        daxSecenekleri.json = json;
        daxSecenekleri.dil = dil;
        return fiilDax(daxSecenekleri, std::cout, std::cerr);
    }
    if (ornek->parsed()) return fiilOrnek(json, std::cout, std::cerr);
    if (mizanOku->parsed()) return fiilMizanOku(dosya, sayfaAdi, json, std::cout, std::cerr);
    // The options aggregate is built in place from the shared locals: output mode, language,
    // period setting and the wrong-side flag.
    if (analiz->parsed())
        return fiilAnaliz(analizDosyalari, {json, dil, donemAyari, tersBakiyeSinifla}, std::cout,
                          std::cerr);
    if (nakitAkisFiili->parsed()) {
        nakitAkis.json = json;
        nakitAkis.dil = dil;
        return fiilNakitAkis(analizDosyalari, nakitAkis, std::cout, std::cerr);
    }
    if (enflasyonFiili->parsed()) {
        enflasyon.json = json;
        enflasyon.dil = dil;
        return fiilEnflasyon(analizDosyalari, enflasyon, std::cout, std::cerr);
    }
    // The series optional goes through as parsed; an absent `--seri` stays std::nullopt.
    if (endeksFiili->parsed()) return fiilEndeks(endeksSeri, json, std::cout, std::cerr);
    // `hesap` is the only other verb that reaches here, so the else side of the ternary is always
    // the single-account card.
    if (hesaplarFiili->parsed() || hesapFiili->parsed()) {
        hesapSecenekleri.json = json;
        hesapSecenekleri.dil = dil;
        return hesaplarFiili->parsed()
                   ? fiilHesaplar(analizDosyalari, hesapSecenekleri, std::cout, std::cerr)
                   : fiilHesap(analizDosyalari, hesapSecenekleri, std::cout, std::cerr);
    }
    // Both verbs share one options struct; `uyarilar` is tested first and `pano` takes the rest.
    if (uyarilarFiili->parsed() || panoFiili->parsed()) {
        pano.json = json;
        pano.dil = dil;
        return uyarilarFiili->parsed() ? fiilUyarilar(analizDosyalari, pano, std::cout, std::cerr)
                                       : fiilPano(analizDosyalari, pano, std::cout, std::cerr);
    }
    // The firma verbs are the only verbs given the data folder. The final call is the `ac` case,
    // since require_subcommand(1) leaves only that subverb once the other four are ruled out.
    if (firma->parsed()) {
        firmaFiili.veri = veri;
        firmaFiili.json = json;
        // With the flag the password source is standard input; without it, parolaGirdisi keeps
        // whatever default FirmaFiili gives it.
        if (parolaStdin) firmaFiili.parolaGirdisi = &std::cin;
        if (listele->parsed()) return fiilFirmaListele(firmaFiili, std::cout, std::cerr);
        if (ekle->parsed()) return fiilFirmaEkle(firmaFiili, ad, vkn, std::cout, std::cerr);
        if (iceAktar->parsed())
            return fiilFirmaIceAktar(firmaFiili, id, dosyalar, donemAyari, std::cout, std::cerr);
        if (kaydet->parsed()) return fiilFirmaKaydet(firmaFiili, id, dosya, std::cout, std::cerr);
        return fiilFirmaAc(firmaFiili, dosya, onay, std::cout, std::cerr);
    }

    // Reached only when no verb ran, or with `sunucu`. The script slot starts empty and is filled
    // just below when `--pencere-betigi` is given.
    SunucuSecenekleri secenekler{veri, port, ekranGoruntusu, std::nullopt};
    // The script file is read before the server starts. A read failure prints the error's text and
    // exits with 2, so a test never starts a window with no script.
    if (pencereBetigi) {
        auto betik = dosyaOku(*pencereBetigi);
        if (!betik) {
            std::cerr << betik.hata().metin() << "\n";
            return 2;
        }
        secenekler.pencereBetigi = std::move(*betik);
    }
    // `sunucu` runs without a window; every other route here, including a bare `dengemat`, opens
    // the desktop window.
    if (sunucu->parsed()) return sunucuCalistir(secenekler, SunucuKipi::basliksiz);
    return sunucuCalistir(secenekler, SunucuKipi::masaustu);
}
