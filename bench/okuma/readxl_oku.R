# readxl reading every sheet's cells, as our reader gives them.
suppressMessages(library(readxl))
dosya <- commandArgs(trailingOnly = TRUE)[1]
bas <- proc.time()[["elapsed"]]
satir <- 0
for (ad in excel_sheets(dosya))
  satir <- satir + nrow(read_excel(dosya, sheet = ad, col_names = FALSE, .name_repair = "minimal"))
cat(sprintf("{\"ms\": %.1f, \"satir\": %d}\n", (proc.time()[["elapsed"]] - bas) * 1000, satir))
