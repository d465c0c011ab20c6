// The trial-balance schema as data.
#include "import/mizan_semasi.h"

namespace dengemat {

// Built once on first call as a function-local static, so every caller shares one object and
// pointers into it, such as those alanBul returns, stay valid for the life of the program. Only
// "kod" is mandatory. The at-least-one group is the five amount fields. "borc" and "alacak" carry
// a tekrarAlan ("borcBakiye", "alacakBakiye"), so a second column matching the debit or credit
// words belongs to the matching balance field, while the balance fields have none.
const AlanSemasi& mizanSemasi() {
    static const AlanSemasi sema{
        "mizan",
        {"Mizan", "Trial balance"},
        {
            {"kod",
             {"Hesap Kodu", "Account Code"},
             AlanTuru::kod,
             true,
             std::nullopt,
             {"hesap kodu", "hesap kod", "hesap no", "hesap numarası", "kod", "hesap",
              "muhasebe kodu", "h kodu", "hes kodu", "hesap kodu tdhp", "account code",
              "account no", "account number", "account", "gl code", "gl account", "code",
              "ledger account"}},
            {"ad",
             {"Hesap Adı", "Account Name"},
             AlanTuru::metin,
             false,
             std::nullopt,
             {"hesap adı", "hesap ismi", "hesap açıklaması", "açıklama", "ad", "unvan", "h adı",
              "hesap tanımı", "account name", "description", "name", "account description",
              "account title"}},
            {"borc",
             {"Borç (toplam)", "Debit (total)"},
             AlanTuru::sayi,
             false,
             "borcBakiye",
             {"borç", "borç toplamı", "toplam borç", "borç tutarı", "borç hareketi", "debit",
              "debits", "dr", "total debit", "debit total", "debit amount"}},
            {"alacak",
             {"Alacak (toplam)", "Credit (total)"},
             AlanTuru::sayi,
             false,
             "alacakBakiye",
             {"alacak", "alacak toplamı", "toplam alacak", "alacak tutarı", "alacak hareketi",
              "credit", "credits", "cr", "total credit", "credit total", "credit amount"}},
            {"borcBakiye",
             {"Borç Bakiye", "Debit Balance"},
             AlanTuru::sayi,
             false,
             std::nullopt,
             {"borç bakiye", "borç bakiyesi", "bakiye borç", "b bakiye", "borçlu bakiye",
              "debit balance", "dr balance", "closing debit", "balance debit"}},
            {"alacakBakiye",
             {"Alacak Bakiye", "Credit Balance"},
             AlanTuru::sayi,
             false,
             std::nullopt,
             {"alacak bakiye", "alacak bakiyesi", "bakiye alacak", "a bakiye", "alacaklı bakiye",
              "credit balance", "cr balance", "closing credit", "balance credit"}},
            {"bakiye",
             {"Bakiye (tek sütun)", "Balance (single column)"},
             AlanTuru::sayi,
             false,
             std::nullopt,
             {"bakiye", "net bakiye", "kalan", "bakiye tutarı", "balance", "net balance",
              "closing balance", "ending balance", "net"}},
            {"yon",
             {"Bakiye Yönü (B/A)", "Balance Side (D/C)"},
             AlanTuru::yon,
             false,
             std::nullopt,
             {"b/a", "ba", "bakiye yönü", "yön", "borç/alacak", "b a", "d/c", "dr/cr", "side",
              "balance side"}},
        },
        {"Tutar sütunları", "Amount columns"},
        {"borc", "alacak", "borcBakiye", "alacakBakiye", "bakiye"},
    };
    return sema;
}

// A linear scan in display order that returns the first field with this id. Ids outside the schema
// give null, and so does "tarih": AlanTuru has that kind, but no field here uses it as an id.
const AlanTanimi* alanBul(const AlanSemasi& sema, std::string_view id) {
    for (const AlanTanimi& alan : sema.alanlar)
        if (alan.id == id) return &alan;
    return nullptr;
}

} // namespace dengemat
