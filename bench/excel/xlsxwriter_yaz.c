/* The same cells as bench_excel's writer, through libxlsxwriter in its
 * default mode: one sheet and one table per dump file, texts, numbers and
 * dates with a date format. Prints the writing time as JSON.
 *
 *   bench_xlsxwriter DIR OUT */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <xlsxwriter.h>

/* Returns the next line without its newline, or NULL at end of file or on a read error. getline
   reuses and grows one static buffer across calls, so the returned text is overwritten by the next
   call; each caller here that keeps a line strdups it first. */
static char* satir_oku(FILE* f) {
    static char* tampon = NULL;
    static size_t boyut = 0;
    ssize_t n = getline(&tampon, &boyut, f);
    if (n < 0) return NULL;
    if (n > 0 && tampon[n - 1] == '\n') tampon[n - 1] = '\0';
    return tampon;
}

/* Splits a line in place at tabs, writing a NUL over each tab, and returns how many field pointers
   it stored, at most en_cok. An empty line gives one empty field and "a\t" gives "a" and "". With
   en_cok 2, "a\tb\tc" gives "a" and "b": the tab after the last kept field is still overwritten,
   so "c" is dropped. */
static int bol(char* satir, char** parcalar, int en_cok) {
    int n = 0;
    char* p = satir;
    while (n < en_cok) {
        parcalar[n++] = p;
        char* t = strchr(p, '\t');
        if (!t) break;
        *t = '\0';
        p = t + 1;
    }
    return n;
}

/* One dump table in memory: adlar point into a strdup'd header line, turler keeps one type letter
   per column, and each hucreler row holds sutun_sayisi pointers into that row's own copy. */
typedef struct {
    char* ad;
    int sutun_sayisi;
    char** adlar;
    char* turler;
    size_t satir_sayisi;
    char*** hucreler;
} tablo_t;

static double simdi(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (double)t.tv_sec * 1000.0 + (double)t.tv_nsec / 1e6;
}

int main(int argc, char** argv) {
    if (argc != 3) {
        fprintf(stderr, "usage: bench_xlsxwriter DIR OUT\n");
        return 2;
    }
    /* Files 1.tsv to 63.tsv are tried in order and the first missing number ends the scan, so at
       most 63 of the 64 slots are filled. */
    tablo_t tablolar[64];
    int tablo_sayisi = 0;
    for (int i = 1; i < 64; ++i) {
        char yol[4096];
        snprintf(yol, sizeof yol, "%s/%d.tsv", argv[1], i);
        FILE* f = fopen(yol, "r");
        if (!f) break;
        tablo_t* t = &tablolar[tablo_sayisi++];
        t->ad = strdup(satir_oku(f));
        char* parcalar[256];
        char* s = strdup(satir_oku(f));
        /* The header's field count fixes the column count used for the type letters and for every
           data row. */
        t->sutun_sayisi = bol(s, parcalar, 256);
        t->adlar = malloc(sizeof(char*) * (size_t)t->sutun_sayisi);
        for (int c = 0; c < t->sutun_sayisi; ++c) t->adlar[c] = parcalar[c];
        char* turler = strdup(satir_oku(f));
        t->turler = malloc((size_t)t->sutun_sayisi);
        bol(turler, parcalar, 256);
        for (int c = 0; c < t->sutun_sayisi; ++c) t->turler[c] = parcalar[c][0];
        size_t kapasite = 1024;
        t->hucreler = malloc(sizeof(char**) * kapasite);
        t->satir_sayisi = 0;
        char* satir;
        while ((satir = satir_oku(f)) != NULL) {
            if (t->satir_sayisi == kapasite) {
                kapasite *= 2;
                t->hucreler = realloc(t->hucreler, sizeof(char**) * kapasite);
            }
            char* kopya = strdup(satir);
            /* calloc leaves the fields past a short row's end NULL, and the writing loop skips
               them like empty cells. */
            char** h = calloc((size_t)t->sutun_sayisi, sizeof(char*));
            bol(kopya, h, t->sutun_sayisi);
            t->hucreler[t->satir_sayisi++] = h;
        }
        fclose(f);
    }

    /* Only building and closing the workbook is timed; reading the dumps above is not. */
    double bas = simdi();
    lxw_workbook* kitap = workbook_new(argv[2]);
    lxw_format* tarih = workbook_add_format(kitap);
    format_set_num_format(tarih, "dd\\.mm\\.yyyy");
    for (int i = 0; i < tablo_sayisi; ++i) {
        tablo_t* t = &tablolar[i];
        lxw_worksheet* sayfa = workbook_add_worksheet(kitap, t->ad);
        for (int c = 0; c < t->sutun_sayisi; ++c) worksheet_write_string(sayfa, 0, (lxw_col_t)c, t->adlar[c], NULL);
        for (size_t r = 0; r < t->satir_sayisi; ++r) {
            for (int c = 0; c < t->sutun_sayisi; ++c) {
                const char* h = t->hucreler[r][c];
                if (!h || !*h) continue;
                lxw_row_t satir_no = (lxw_row_t)(r + 1);
                /* Decimal 'o' and integer 't' columns are both written as doubles through strtod. */
                if (t->turler[c] == 'o' || t->turler[c] == 't') {
                    worksheet_write_number(sayfa, satir_no, (lxw_col_t)c, strtod(h, NULL), NULL);
                } else if (t->turler[c] == 'd') {
                    lxw_datetime d = {0};
                    /* Dumped dates are year-month-day; any part sscanf does not match stays zero
                       from the initializer, as do the time fields. */
                    sscanf(h, "%d-%hhu-%hhu", &d.year, &d.month, &d.day);
                    worksheet_write_datetime(sayfa, satir_no, (lxw_col_t)c, &d, tarih);
                } else {
                    worksheet_write_string(sayfa, satir_no, (lxw_col_t)c, h, NULL);
                }
            }
        }
        /* One slot more than the columns so the array ends in NULL; each header repeats the text
           already written in row 0. */
        lxw_table_column** sutunlar = calloc((size_t)t->sutun_sayisi + 1, sizeof(lxw_table_column*));
        for (int c = 0; c < t->sutun_sayisi; ++c) {
            sutunlar[c] = calloc(1, sizeof(lxw_table_column));
            sutunlar[c]->header = t->adlar[c];
        }
        lxw_table_options secenekler = {0};
        secenekler.name = t->ad;
        secenekler.columns = sutunlar;
        /* The table spans the header row and every data row; with no data rows it still ends at
           row 1, keeping one body row. */
        lxw_row_t son = (lxw_row_t)(t->satir_sayisi > 0 ? t->satir_sayisi : 1);
        worksheet_add_table(sayfa, 0, 0, son, (lxw_col_t)(t->sutun_sayisi - 1), &secenekler);
    }
    lxw_error hata = workbook_close(kitap);
    if (hata != LXW_NO_ERROR) {
        fprintf(stderr, "libxlsxwriter: %s\n", lxw_strerror(hata));
        return 2;
    }
    printf("{\"yazmaMs\": %.1f}\n", simdi() - bas);
    return 0;
}
