// Sample periods built from lists of {code, name, balance}.
#include "workspace/ornek.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "workspace/tutar.h"

namespace dengemat {

namespace {

// One listed account. A positive balance is a debit balance and a negative one a credit balance,
// as satirKur splits it.
struct OrnekHesap {
    std::string_view kod;
    std::string_view ad;
    double bakiye;
};

// Year-end trial balance before closing entries, and the half-year one.
// clang-format off
constexpr OrnekHesap k2025Aralik[] = {
    {"100", "Kasa", 185000},
    {"102.01", "Vadesiz TL Hesabı", 1245000},
    {"102.02", "Döviz Hesabı (USD)", 860000},
    {"120.01", "Yurtiçi Alıcılar", 3420000},
    {"120.02", "Yurtdışı Alıcılar", 1150000},
    {"121", "Alacak Senetleri", 640000},
    {"126", "Verilen Depozito ve Teminatlar", 45000},
    {"128", "Şüpheli Ticari Alacaklar", 95000},
    {"129", "Şüpheli Ticari Alacaklar Karşılığı (-)", -95000},
    {"136", "Diğer Çeşitli Alacaklar", 38000},
    {"153", "Ticari Mallar", 4780000},
    {"159", "Verilen Sipariş Avansları", 320000},
    {"180", "Gelecek Aylara Ait Giderler", 96000},
    {"190", "Devreden KDV", 210000},
    {"254", "Taşıtlar", 1350000},
    {"255", "Demirbaşlar", 620000},
    {"257", "Birikmiş Amortismanlar (-)", -1180000},
    {"260", "Haklar", 85000},
    {"264", "Özel Maliyetler", 240000},
    {"268", "Birikmiş Amortismanlar (-)", -190000},
    {"300", "Banka Kredileri", -2150000},
    {"320.01", "Yurtiçi Satıcılar", -2960000},
    {"320.02", "Yurtdışı Satıcılar", -1240000},
    {"321", "Borç Senetleri", -480000},
    {"335", "Personele Borçlar", -165000},
    {"340", "Alınan Sipariş Avansları", -210000},
    {"360", "Ödenecek Vergi ve Fonlar", -142000},
    {"361", "Ödenecek Sosyal Güvenlik Kesintileri", -98000},
    {"370", "Dönem Kârı Vergi ve Diğer Yasal Yükümlülük Karşılıkları", -625000},
    {"371", "Dönem Kârının Peşin Ödenen Vergi ve Diğer Yükümlülükleri (-)", 480000},
    {"381", "Gider Tahakkukları", -64000},
    {"400", "Banka Kredileri", -1400000},
    {"472", "Kıdem Tazminatı Karşılığı", -280000},
    {"500", "Sermaye", -1500000},
    {"540", "Yasal Yedekler", -180000},
    {"600", "Yurtiçi Satışlar", -24800000},
    {"601", "Yurtdışı Satışlar", -6200000},
    {"610", "Satıştan İadeler (-)", 420000},
    {"611", "Satış İskontoları (-)", 310000},
    {"621", "Satılan Ticari Mallar Maliyeti (-)", 22450000},
    {"631", "Pazarlama, Satış ve Dağıtım Giderleri (-)", 2180000},
    {"632", "Genel Yönetim Giderleri (-)", 2640000},
    {"642", "Faiz Gelirleri", -145000},
    {"646", "Kambiyo Kârları", -380000},
    {"656", "Kambiyo Zararları (-)", 265000},
    {"660", "Kısa Vadeli Borçlanma Giderleri (-)", 610000},
    {"691", "Dönem Kârı Vergi ve Diğer Yasal Yükümlülük Karşılıkları (-)", 625000},
    {"760", "Pazarlama, Satış ve Dağıtım Giderleri", 2180000},
    {"761", "Pazarlama, Satış ve Dağıtım Giderleri Yansıtma Hesabı", -2180000},
    {"770", "Genel Yönetim Giderleri", 2640000},
    {"771", "Genel Yönetim Giderleri Yansıtma Hesabı", -2640000},
};

// Neither list needs to sum to zero. The rows also have no 102, 120 or 320 parents; satirlarKur
// adds the balancing row and those parents.
constexpr OrnekHesap k2026Haziran[] = {
    {"100", "Kasa", 142000},
    {"102.01", "Vadesiz TL Hesabı", 1630000},
    {"102.02", "Döviz Hesabı (USD)", 1085000},
    {"120.01", "Yurtiçi Alıcılar", 4150000},
    {"120.02", "Yurtdışı Alıcılar", 1420000},
    {"121", "Alacak Senetleri", 710000},
    {"126", "Verilen Depozito ve Teminatlar", 45000},
    {"128", "Şüpheli Ticari Alacaklar", 112000},
    {"129", "Şüpheli Ticari Alacaklar Karşılığı (-)", -112000},
    {"136", "Diğer Çeşitli Alacaklar", 52000},
    {"153", "Ticari Mallar", 5360000},
    {"159", "Verilen Sipariş Avansları", 185000},
    {"180", "Gelecek Aylara Ait Giderler", 148000},
    {"191", "İndirilecek KDV", 396000},
    {"193", "Peşin Ödenen Vergiler ve Fonlar", 215000},
    {"254", "Taşıtlar", 1350000},
    {"255", "Demirbaşlar", 705000},
    {"257", "Birikmiş Amortismanlar (-)", -1345000},
    {"260", "Haklar", 85000},
    {"264", "Özel Maliyetler", 240000},
    {"268", "Birikmiş Amortismanlar (-)", -214000},
    {"300", "Banka Kredileri", -2480000},
    {"320.01", "Yurtiçi Satıcılar", -3370000},
    {"320.02", "Yurtdışı Satıcılar", -1515000},
    {"321", "Borç Senetleri", -395000},
    {"335", "Personele Borçlar", -188000},
    {"340", "Alınan Sipariş Avansları", -164000},
    {"360", "Ödenecek Vergi ve Fonlar", -131000},
    {"361", "Ödenecek Sosyal Güvenlik Kesintileri", -104000},
    {"381", "Gider Tahakkukları", -72000},
    {"391", "Hesaplanan KDV", -512000},
    {"400", "Banka Kredileri", -1150000},
    {"472", "Kıdem Tazminatı Karşılığı", -305000},
    {"500", "Sermaye", -1500000},
    {"540", "Yasal Yedekler", -180000},
    {"600", "Yurtiçi Satışlar", -14350000},
    {"601", "Yurtdışı Satışlar", -3720000},
    {"610", "Satıştan İadeler (-)", 265000},
    {"611", "Satış İskontoları (-)", 184000},
    {"621", "Satılan Ticari Mallar Maliyeti (-)", 13120000},
    {"631", "Pazarlama, Satış ve Dağıtım Giderleri (-)", 1260000},
    {"632", "Genel Yönetim Giderleri (-)", 1515000},
    {"642", "Faiz Gelirleri", -92000},
    {"646", "Kambiyo Kârları", -236000},
    {"656", "Kambiyo Zararları (-)", 171000},
    {"660", "Kısa Vadeli Borçlanma Giderleri (-)", 398000},
    {"760", "Pazarlama, Satış ve Dağıtım Giderleri", 1260000},
    {"761", "Pazarlama, Satış ve Dağıtım Giderleri Yansıtma Hesabı", -1260000},
    {"770", "Genel Yönetim Giderleri", 1515000},
    {"771", "Genel Yönetim Giderleri Yansıtma Hesabı", -1515000},
};
// clang-format on

struct AnaSatirTanimi {
    std::string_view kod;
    std::string_view ad;
};
// Parent rows are made only for these codes, and only from children written as code, dot, digits.
constexpr AnaSatirTanimi kAnaSatirlar[] = {
    {"102", "Bankalar"}, {"120", "Alıcılar"}, {"320", "Satıcılar"}};

// Example: "100" with 185000 gets turnover 259000 (1.4 ×), so borc is 444000 and alacak 259000.
// "600" with -24800000 gets 1240000 (0.05 ×), so borc is 1240000 and alacak 26040000. In each case
// borc − alacak equals the balance.
MizanSatiri satirKur(std::string_view kod, std::string_view ad, double bakiye) {
    // Turnover that a real ledger would show: a little for income statement
    // and cost accounts, more than the balance for the others.
    const char sinif = kod.front();
    // kod.front() needs a non-empty code; every listed code has one.
    const double oran = sinif == '6' || sinif == '7' ? 0.05 : 1.4;
    const double hareket = tamaYuvarla(std::fabs(bakiye) * oran);
    return {std::string(kod), std::string(ad), std::max(bakiye, 0.0) + hareket,
            std::max(-bakiye, 0.0) + hareket, bakiye};
}

std::vector<MizanSatiri> satirlarKur(std::span<const OrnekHesap> hesaplar) {
    std::vector<MizanSatiri> satirlar;
    double toplam = 0.0;
    for (const OrnekHesap& h : hesaplar) {
        satirlar.push_back(satirKur(h.kod, h.ad, h.bakiye));
        toplam += h.bakiye;
    }
    // Its balance is minus the listed total, rounded by kurusaYuvarla. Since borc − alacak equals
    // the balance on each row, total debits then match total credits. The 570 row also gets
    // class-5 turnover.
    satirlar.push_back(satirKur("570", "Geçmiş Yıllar Kârları", kurusaYuvarla(-toplam)));

    // The parents are added after the 570 row is computed. The balancing sum therefore counts each
    // sub-account once and never a parent.
    for (const AnaSatirTanimi& ana : kAnaSatirlar) {
        // The trailing dot keeps the parent itself, and codes such as "1020", out of the sum.
        const std::string onek = std::string(ana.kod) + ".";
        MizanSatiri toplamSatir{std::string(ana.kod), std::string(ana.ad), 0.0, 0.0, 0.0};
        bool altVar = false;
        for (const MizanSatiri& s : satirlar) {
            // Scans every row built so far, including 570 and any parent added in an earlier pass.
            // Those never start with another parent's prefix.
            if (!s.kod.starts_with(onek)) continue;
            altVar = true;
            // Every row from satirKur fills borc and alacak, and the parent starts at 0.0, so both
            // dereferences have values.
            toplamSatir.borc = *toplamSatir.borc + *s.borc;
            toplamSatir.alacak = *toplamSatir.alacak + *s.alacak;
            toplamSatir.bakiye += s.bakiye;
        }
        // With no sub-account, no parent row is added at all.
        if (altVar) satirlar.push_back(std::move(toplamSatir));
    }

    // Plain string order puts "102" directly above "102.01" and "570" between "540" and "600".
    // Equal codes keep their input order.
    std::stable_sort(satirlar.begin(), satirlar.end(),
                     [](const MizanSatiri& a, const MizanSatiri& b) { return a.kod < b.kod; });
    return satirlar;
}

// kimlikUret is called once per period, and simdi is copied into the period as its load time.
Donem donemKur(std::string ad, std::string bitis, int ay, std::span<const OrnekHesap> hesaplar,
               std::string_view simdi, const std::function<std::string()>& kimlikUret) {
    Donem d;
    d.id = kimlikUret();
    d.ad = std::move(ad);
    d.bitis = std::move(bitis);
    d.ay = ay;
    d.kaynak = "DEMO";
    d.demo = true;
    d.satirlar = satirlarKur(hesaplar);
    d.eklenme = std::string(simdi);
    return d;
}

} // namespace

std::vector<Donem> ornekDonemler(std::string_view simdi,
                                 const std::function<std::string()>& kimlikUret) {
    std::vector<Donem> donemler;
    // Built in this order, so the year-end period gets the first id and comes first.
    donemler.push_back(donemKur("2025/12", "2025-12-31", 12, k2025Aralik, simdi, kimlikUret));
    donemler.push_back(donemKur("2026/06", "2026-06-30", 6, k2026Haziran, simdi, kimlikUret));
    return donemler;
}

} // namespace dengemat
