// The session: the one owner of the program's state while it runs.
//
// It holds the settings, the company list and the active company's data,
// reads them from the stores at start and writes every change back before
// the call that made it returns. Every public call takes the session's lock,
// so the screens, the command line and the live data server see one
// consistent state.
#pragma once

#include "analysis/donem_analizi.h"
#include "analysis/nakit_gorunumu.h"
#include "base/hata.h"
#include "base/ilerleme.h"
#include "excel/analiz_modeli.h"
#include "excel/olcu_hesapla.h"
#include "excel/olcu_sinama.h"
#include "formula/dax/model.h"
#include "import/tutar_okuma.h"
#include "import/yapistirma.h"
#include "reports/arama.h"
#include "session/ice_aktarma_gorunumu.h"
#include "store/arayuz_deposu.h"
#include "store/firma_deposu.h"
#include "workspace/kayitlar.h"
#include "workspace/kimlik.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace dengemat {

struct OturumBaglami {
    std::filesystem::path veriKlasoru;
    // Where backups go when no folder was chosen: <documents>/Dengemat Yedek.
    std::filesystem::path belgelerKlasoru;
    std::function<std::chrono::system_clock::time_point()> saat;
    RastgeleDoldur rastgele;
    // Found at start-up (a data folder or master key open to others);
    // the storage status repeats them.
    std::vector<IkiDilliMetin> uyarilar = {};
};

// What a save or open answers: done, or what the screen must ask first.
struct DosyaIslemSonucu {
    // "kaydedildi", "acildi", "yol_gerekli", "parola_gerekli", "onay_gerekli"
    std::string durum;
    std::optional<std::string> yol = std::nullopt;
    std::optional<std::string> onerilenAd = std::nullopt;
    std::optional<IkiDilliMetin> baslik = std::nullopt;
    std::optional<IkiDilliMetin> mesaj = std::nullopt;
    std::optional<Firma> firma = std::nullopt;
    std::optional<std::string> ekran = std::nullopt; // screen to show after opening

    [[nodiscard]] nlohmann::json json() const;
};

struct KaydetmeIstegi {
    std::string firmaId;
    std::optional<std::string> yol = std::nullopt;    // none: the company's own file
    std::optional<std::string> parola = std::nullopt; // lock with this password
    bool kilitsiz = false;                            // write unlocked even over a locked file
};

struct AcmaIstegi {
    std::string yol;
    std::optional<std::string> parola = std::nullopt;
    bool onay = false; // discard unsaved changes when reloading
};

// One row of the period card's grid as the user left it.
struct IzgaraSatiri {
    std::optional<std::size_t> kaynak = std::nullopt; // the period row it was shown from
    bool degisti = true;                              // the user edited a cell
    std::string kod = {};
    std::string ad = {};
    HucreDegeri borc = {};
    HucreDegeri alacak = {};
    HucreDegeri bakiye = {};
};

struct IzgaraYapistirmasi {
    std::string metin; // tab-separated, as a spreadsheet copies
    std::size_t satir = 0;
    std::size_t sutun = 0;
};

struct MizanEklemeIstegi {
    std::string kaynak; // "dosya" or "yapistirma"
    std::string ad;     // empty: named after the end date
    int yil = 0;
    int ay = 0;
    int kapsam = 0; // months the income statement covers
    bool onay = false;
    bool hatirla = false;
};

struct YedekKaydi {
    bool otomatik = false;
    std::string klasor = {};
    std::optional<std::string> son = std::nullopt;
    std::vector<std::string> sonDosyalar = {};
    std::optional<std::string> sonHata = std::nullopt;
    bool parolali = false;
    std::optional<std::string> parola = std::nullopt; // kept wrapped in the store

    [[nodiscard]] nlohmann::json ekranJsonu() const; // without the password
};

struct YedekSonucu {
    std::vector<std::string> yazilanlar;
    std::vector<std::pair<std::string, std::string>> hatalar; // company name, error
    IkiDilliMetin mesaj;
};

// The analysis model of the active company in the interface language, and
// the DAX engine's model of it: immutable, so the live server, an export
// and the screens read one while the next is built.
struct ModelAnligi {
    std::string firmaId;
    Dil dil;
    std::vector<Donem> kaynak; // the periods it was built from
    nlohmann::json ekTablolar; // and the user tables
    AnalizModeli model;
    dax::DaxModel dax;
};

class Oturum {
public:
    // Opens the stores in the data folder and loads the state; the first
    // start creates the company "Firmam".
    [[nodiscard]] static Sonuc<std::unique_ptr<Oturum>> ac(OturumBaglami baglam,
                                                           KullaniciAnahtari kullaniciAnahtari);

    [[nodiscard]] Ayarlar ayarlar() const;
    [[nodiscard]] std::vector<Firma> firmalar() const;
    [[nodiscard]] std::optional<std::string> aktifFirmaId() const;

    [[nodiscard]] Sonuc<Firma> firmaEkle(const std::string& ad, const std::string& vkn);
    [[nodiscard]] Durum firmaSec(const std::string& id);
    [[nodiscard]] Durum firmaSil(const std::string& id);
    [[nodiscard]] Sonuc<FirmaVerisi> firmaVerisi(const std::string& id);
    // The add-periods rule; answers the new active period.
    [[nodiscard]] Sonuc<std::optional<std::string>> donemleriEkle(const std::string& firmaId,
                                                                  std::vector<Donem> donemler);

    [[nodiscard]] Sonuc<DosyaIslemSonucu> firmaKaydet(const KaydetmeIstegi& istek);
    // Where a save dialog starts: "<documents>/<company name>.dengemat".
    [[nodiscard]] Sonuc<std::string> onerilenYol(const std::string& firmaId);
    // Reports its stages to `ilerleme`; cancellable until it starts storing.
    [[nodiscard]] Sonuc<DosyaIslemSonucu> firmaDosyasiAc(const AcmaIstegi& istek,
                                                         const Ilerleme& ilerleme = {});

    [[nodiscard]] YedekKaydi yedekKaydi() const;
    [[nodiscard]] Durum yedekAyarla(bool otomatik, const std::string& klasor, bool parolali,
                                    const std::optional<std::string>& parola);
    [[nodiscard]] Sonuc<YedekSonucu> yedekAl();
    // Runs the weekly backup when it is due; none when it was not.
    [[nodiscard]] std::optional<Sonuc<YedekSonucu>> otomatikYedek();
    [[nodiscard]] std::filesystem::path yedekKlasoru() const;

    [[nodiscard]] nlohmann::json kurtarmaListesi();
    [[nodiscard]] Sonuc<Firma> kurtarmaListeyeEkle(const std::string& id);
    [[nodiscard]] Sonuc<Firma> kurtarmaGeriGetir(const std::string& dosya);
    [[nodiscard]] nlohmann::json depoDurumu() const;
    // What start-up found: a data folder open to others, a disk too full to
    // write on.
    [[nodiscard]] std::vector<IkiDilliMetin> uyarilar() const;

    // The shell's state bundle (see kabuk.cpp).
    [[nodiscard]] nlohmann::json kabukDurumu();

    // The active company's periods and selection. Each writes back and marks
    // the company as changed since its file was saved.
    [[nodiscard]] Durum aktifDonemSec(const std::string& donemId);
    [[nodiscard]] Durum karsiDonemSec(const std::optional<std::string>& donemId);
    [[nodiscard]] Durum donemDegistir(const std::string& donemId,
                                      const std::optional<std::string>& ad,
                                      const std::optional<int>& ay);
    [[nodiscard]] Durum donemSil(const std::string& donemId);
    [[nodiscard]] Durum ornekYukle();
    [[nodiscard]] Durum ornekKaldir();
    [[nodiscard]] Durum ayarDegistir(const std::optional<std::string>& dil,
                                     const std::optional<std::string>& tema);
    [[nodiscard]] Sonuc<nlohmann::json> donemKarti(const std::string& donemId);
    // Replaces a period's rows from the card's grid. Rows the user did not
    // touch keep their values exactly as imported.
    // Typed cells are read in `hucreDili` ("tr"/"en"), by default the
    // interface language.
    [[nodiscard]] Durum donemSatirlariKaydet(const std::string& donemId,
                                             const std::vector<IzgaraSatiri>& satirlar,
                                             const std::optional<std::string>& hucreDili = {});

    // Screen data of the statements for the active (and comparison) period,
    // figures formatted in the interface language.
    [[nodiscard]] Sonuc<nlohmann::json> bilancoEkrani(bool tersBakiyeSinifla = false);
    // `alislar` is the purchases box as typed, read in the interface's
    // language; an unreadable text is shown under the box, not used.
    [[nodiscard]] Sonuc<nlohmann::json> gelirEkrani(std::optional<std::string> alislar);
    [[nodiscard]] Sonuc<nlohmann::json> karsilastirmaEkrani(const std::string& endeks = "yiufe");
    [[nodiscard]] Sonuc<nlohmann::json> oranlarEkrani();
    [[nodiscard]] Sonuc<nlohmann::json> denetimEkrani();
    [[nodiscard]] Sonuc<nlohmann::json> nakitAkisEkrani(const NakitSecimi& secim);
    // With no period the dashboard's empty state, never an error.
    [[nodiscard]] Sonuc<nlohmann::json> panoEkrani();
    // The account finder's rows and the card of one account (any code that
    // resolves to a main account of some period).
    [[nodiscard]] Sonuc<nlohmann::json>
    hesapListesiEkrani(std::optional<AramaOlcutu> olcut,
                       const std::optional<AramaSiralamasi>& siralama);
    [[nodiscard]] Sonuc<nlohmann::json> hesapKartiEkrani(const std::string& kod);
    [[nodiscard]] Sonuc<nlohmann::json> altHesapListesi(const std::string& kod);
    [[nodiscard]] Durum amortismanHesaplariDegistir(std::vector<std::string> kodlar);

    // The current analysis model, rebuilt first when the active company, its
    // periods or the language changed since the last one. The build runs
    // outside the session lock; the answer stays valid after later changes.
    [[nodiscard]] Sonuc<std::shared_ptr<const ModelAnligi>> modelAnligi();
    // The measures with their category labels, in catalog order.
    [[nodiscard]] Sonuc<nlohmann::json> olcuListesi();
    // One measure by id under column filters: {"deger"} or {"hata"}.
    [[nodiscard]] Sonuc<nlohmann::json> olcuDegeri(const std::string& id,
                                                   const std::vector<OlcuSuzgeci>& suzgecler);
    // A user's measure on one of the active company's user tables, tried
    // on its periods (10 s at most): {"basari", "mesaj"}. With `ekle` a
    // measure that passed is stored on its table.
    [[nodiscard]] Sonuc<nlohmann::json> olcuSina(const OlcuAdayi& aday, bool ekle);

    // The Excel export screen: file name, counts and notes for the company
    // name and workbook language typed there (defaults: none, the
    // interface language).
    [[nodiscard]] Sonuc<nlohmann::json> excelEkrani(const std::string& firma,
                                                    std::optional<Dil> dil);
    // The workbook of the active company, built on a copy of its data so the
    // screens stay usable; one at a time.
    [[nodiscard]] Sonuc<std::string> excelKitabi(const std::string& firma, std::optional<Dil> dil,
                                                 const Ilerleme& ilerleme);

    // Trial-balance import. A file read is kept, with its sheets, until it is
    // added or another is read; the screen changes its sheet and mapping and
    // gets back what it shows (see ice_aktarma_gorunumu.h).
    [[nodiscard]] nlohmann::json mizanDurumu() const;
    // Reports its stages to `ilerleme` and stops when it is cancelled;
    // nothing is kept from a cancelled read.
    [[nodiscard]] Sonuc<nlohmann::json> mizanOku(const std::string& dosyaAdi, std::string_view bayt,
                                                 const std::optional<std::string>& sayfa,
                                                 const Ilerleme& ilerleme = {});
    [[nodiscard]] Sonuc<nlohmann::json> mizanSayfaSec(const std::string& sayfa);
    // Keeps the period settings with the file held; refused without one.
    [[nodiscard]] Durum mizanDonemiTut(const TutulanDonem& donem);
    // Puts a field on a column (none: takes it off); the column's previous
    // field lets it go.
    [[nodiscard]] Sonuc<nlohmann::json>
    mizanEslemeDegistir(const std::string& alan, const std::optional<std::size_t>& sutun);
    // "program": the recognised layout's mapping; "genel": the engine's.
    [[nodiscard]] Sonuc<nlohmann::json> mizanEslemeUygula(const std::string& kaynak);
    // The paste grid as the screen holds it, with text just pasted into it
    // when there is some: answers the rows it gives (and the grid after the
    // paste); they are added like a file's.
    [[nodiscard]] Sonuc<nlohmann::json>
    mizanIzgara(MizanIzgarasi izgara, const std::optional<IzgaraYapistirmasi>& yapistir);
    // Adds the file's or the pasted rows as a period, asking before a real
    // period of the same name is replaced; with `hatirla` the file's mapping
    // is saved under its header signature.
    [[nodiscard]] Sonuc<nlohmann::json> mizanEkle(const MizanEklemeIstegi& istek);

    // Raw store access by company id, kept in step with the session's copy of
    // the active company.
    [[nodiscard]] Durum depoyaYaz(const std::string& id, const nlohmann::json& belge);
    [[nodiscard]] Durum depodanSil(const std::string& id);

    FirmaDeposu& firmaDeposu() { return *firmaDeposu_; }

private:
    Oturum(OturumBaglami baglam, ArayuzDeposu arayuz, std::unique_ptr<FirmaDeposu> firmaDeposu);

    [[nodiscard]] Durum yukle();
    [[nodiscard]] std::string simdi() const;
    [[nodiscard]] std::string yeniId() const;
    [[nodiscard]] Firma* firmaBul(const std::string& id);
    [[nodiscard]] Sonuc<FirmaVerisi> veriOku(const std::string& id);
    [[nodiscard]] Durum veriYaz(const std::string& id, const FirmaVerisi& veri);
    [[nodiscard]] Durum listeYaz();
    [[nodiscard]] Sonuc<nlohmann::json> ayarlarKaydi() const;
    [[nodiscard]] Durum ayarlarYaz();
    [[nodiscard]] Durum etkinlestir(const std::string& id);
    // Makes the company active in memory; the caller stores the settings.
    [[nodiscard]] Durum etkinlestirYazmadan(const std::string& id);
    [[nodiscard]] IkiDilliMetin yazilamadiUyarisi(const Hata& hata) const;
    [[nodiscard]] Firma& firmaEkleKilitli(const std::string& ad, const std::string& vkn);
    [[nodiscard]] Durum yedekKaydiYaz(const YedekKaydi& kayit);
    [[nodiscard]] Sonuc<std::optional<std::string>>
    donemleriEkleKilitli(const std::string& firmaId, std::vector<Donem> donemler);
    // Stores a new active and comparison period of the active company
    // without rewriting its rows.
    [[nodiscard]] Durum secimDegisti(std::optional<std::string> aktif,
                                     std::optional<std::string> karsi);
    // The active company's data without its periods: what its head holds.
    [[nodiscard]] FirmaVerisi aktifBasi() const;
    // Stores the active company's user tables in its head, without
    // rewriting its rows, and marks the company changed.
    [[nodiscard]] Durum ekTablolariYaz(nlohmann::json ekTablolar);
    // Writes the active company's new data and marks the company changed.
    [[nodiscard]] Durum aktifVeriDegisti(FirmaVerisi yeni);
    [[nodiscard]] const HesapCozumu& cozum(const Donem& donem);

    mutable std::mutex kilit_;
    OturumBaglami baglam_;
    // Reads of the interface store change nothing the session can see.
    mutable ArayuzDeposu arayuz_;
    std::unique_ptr<FirmaDeposu> firmaDeposu_;
    Ayarlar ayarlar_;
    std::vector<Firma> firmalar_;
    std::optional<std::string> aktifFirma_;
    FirmaVerisi aktifVeri_;
    // Passwords of company files opened or saved locked in this session, so a
    // plain save keeps such a file locked. Held in memory only.
    std::map<std::string, std::string> dosyaParolalari_;
    // Resolutions of the active company's periods, dropped whenever its data
    // changes.
    std::map<std::string, std::shared_ptr<const HesapCozumu>> cozumler_;
    // The active company's period analyses in period order; empty until asked
    // for, dropped with the resolutions.
    std::vector<DonemAnalizi> analizler_;
    // The last analysis model built; builds take turns.
    std::shared_ptr<const ModelAnligi> modelAnligi_;
    std::atomic<bool> excelSuruyor_{false};
    std::mutex modelKurmaKilidi_;
    // The file read for import and the rows pasted, each until added.
    std::optional<DosyaOkumasi> dosyaOkumasi_;
    struct Yapistirma {
        std::string kaynak;
        std::vector<MizanSatiri> satirlar;
    };
    std::optional<Yapistirma> yapistirma_;
    [[nodiscard]] std::vector<KayitliEsleme> kayitliEslemeler() const;
    [[nodiscard]] nlohmann::json dosyaOkumasiCevabi() const;
    [[nodiscard]] Durum eslemeyiHatirla(const DosyaOkumasi& okuma);
    [[nodiscard]] const std::vector<DonemAnalizi>& analizler();
    // The analyses with the active and comparison periods' picked out
    // (pointers into `hepsi`, null when there is none).
    struct SeciliAnalizler {
        const std::vector<DonemAnalizi>& hepsi;
        const DonemAnalizi* aktif;
        const DonemAnalizi* karsi;
    };
    [[nodiscard]] SeciliAnalizler seciliAnalizler();
};

// The file name of a company's backup: unsafe characters blanked, trimmed,
// "Firma" when nothing is left, then the date.
[[nodiscard]] std::string yedekDosyaAdi(const std::string& firmaAdi, const std::string& tarih);
// The weekly backup is due: on, and none yet or the last one 7 days ago or more.
[[nodiscard]] bool otomatikYedekZamani(const YedekKaydi& kayit,
                                       std::chrono::system_clock::time_point simdi);
// "<n> B", "<n> KB", "<n,n> MB" as the recovery list shows sizes.
[[nodiscard]] IkiDilliMetin boyutMetni(std::int64_t bayt);

} // namespace dengemat
