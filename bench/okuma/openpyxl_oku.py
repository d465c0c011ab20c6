# openpyxl in read-only mode reading every row's values.
import json
import resource
import sys
import time

import openpyxl

bas = time.perf_counter()
kitap = openpyxl.load_workbook(sys.argv[1], read_only=True, data_only=True)
satir = 0
for sayfa in kitap.worksheets:
    for _ in sayfa.iter_rows(values_only=True):
        satir += 1
kitap.close()
ms = (time.perf_counter() - bas) * 1000
print(json.dumps({"ms": ms, "maxRssKB": resource.getrusage(resource.RUSAGE_SELF).ru_maxrss, "satir": satir}))
