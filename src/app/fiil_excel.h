// `dengemat excel FILE... --cikti YOL [--dil tr|en] [--firma-adi AD]
// [--ek-tablo T.json]... [--json]`: the workbook of the periods. YOL may be
// a folder, which takes the workbook's own file name. Stages go to stderr;
// --json prints {dosya, bayt, tablolar, iliskiler, olculer, notlar}. A
// refused workbook exits 2 and Ctrl+C stops the run, in both cases leaving
// no file.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace dengemat {

struct ExcelFiiliSecenekleri {
    bool json = false;
    std::string dil;
    std::string cikti;
    std::string firmaAdi;
    std::vector<std::string> ekTablolar;
};

int fiilExcel(const std::vector<std::string>& dosyalar, const ExcelFiiliSecenekleri& s,
              std::ostream& out, std::ostream& err);

} // namespace dengemat
