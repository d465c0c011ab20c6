// The window module: WebKitGTK showing the compiled-in front end and
// reaching the command table through the "dengemat:" URI scheme, so no port
// is opened. Loaded by the program only when a window opens; it reaches the
// program only through PencereBaglami.
#include "core/ana_iplik.h"
#include "core/is_kuyrugu.h"
#include "core/kimlik.h"
#include "core/pencere_modulu.h"

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <iostream>
#include <map>
#include <memory>

namespace dengemat {
namespace {

// This is the scheme name registered with WebKit below; kararVer and the page's security policy
// match the same "dengemat:" prefix.
constexpr const char* sema = "dengemat";
// The start page is served through semaIstegi from the compiled-in assets, like any other path
// outside /komut/.
constexpr const char* baslangic = "dengemat://app/index.html";

// This state is shared by every callback through a gpointer. It lives on pencereyiCalistir's
// stack, so a callback that may run after the window closes checks ana.kapandi() before touching
// the view.
struct Pencere {
    // Not owned: this is the context the program passed to the module's entry point.
    PencereBaglami* program = nullptr;
    GtkWidget* pencere = nullptr;
    WebKitWebView* gorunum = nullptr;
    // The exit status; only a failed screenshot sets it to 1.
    int cikis = 0;
    // Commands run here, off the window's thread, so drawing never waits
    // for them.
    std::unique_ptr<IsKuyrugu> kuyruk;
    // Workers use it to run GTK work on the window's thread (calistir), and callbacks use it to
    // learn that the window has closed (kapandi).
    AnaIplik ana;
};

// ASCII lower case, for header names.
std::string kucukHarfli(const char* metin) {
    // g_ascii_strdown returns a new string that must be freed, so it is copied first. Only ASCII
    // letters change.
    gchar* kucuk = g_ascii_strdown(metin, -1);
    std::string sonuc = kucuk;
    g_free(kucuk);
    return sonuc;
}

// Reads the whole stream into memory in 64 KiB chunks. A read of 0 (end) or -1 (error) stops the
// loop, so an error leaves whatever was read so far. A null stream gives an empty body.
std::string akisiOku(GInputStream* akis) {
    std::string veri;
    if (akis == nullptr) return veri;
    char parca[65536];
    for (;;) {
        const gssize n = g_input_stream_read(akis, parca, sizeof parca, nullptr, nullptr);
        if (n <= 0) break;
        veri.append(parca, static_cast<size_t>(n));
    }
    return veri;
}

// g_bytes_new copies the body, so govde may go when this returns. The local references to the
// response, stream and bytes are dropped only after the request has been finished.
void yanitla(WebKitURISchemeRequest* istek, int durum, const std::string& tur, std::string govde) {
    const gsize boy = govde.size();
    GBytes* bayt = g_bytes_new(govde.data(), boy);
    GInputStream* akis = g_memory_input_stream_new_from_bytes(bayt);
    WebKitURISchemeResponse* yanit = webkit_uri_scheme_response_new(akis, static_cast<gint64>(boy));
    webkit_uri_scheme_response_set_status(yanit, static_cast<guint>(durum), nullptr);
    webkit_uri_scheme_response_set_content_type(yanit, tur.c_str());
    SoupMessageHeaders* basliklar = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
    // WebKit does not count a custom scheme as 'self', so the window's own
    // scheme is named beside it.
    static const std::string politika = [] {
        std::string p(kimlik::icerikGuvenligi);
        for (size_t i = p.find("'self'"); i != std::string::npos; i = p.find("'self'", i + 16))
            p.insert(i + 6, " dengemat:");
        return p;
    }();
    soup_message_headers_append(basliklar, "Content-Security-Policy", politika.c_str());
    // With headers of our own, the type must be among them as well.
    soup_message_headers_append(basliklar, "Content-Type", tur.c_str());
    // Keeps the page from treating an answer as any type other than the one declared.
    soup_message_headers_append(basliklar, "X-Content-Type-Options", "nosniff");
    webkit_uri_scheme_response_set_http_headers(yanit, basliklar);
    webkit_uri_scheme_request_finish_with_response(istek, yanit);
    g_object_unref(yanit);
    g_object_unref(akis);
    g_bytes_unref(bayt);
}

// Handles every dengemat: request. Paths under /komut/ run a command on a worker, and any other
// path is served from the assets or answered 404.
void semaIstegi(WebKitURISchemeRequest* istek, gpointer veri) {
    auto* p = static_cast<Pencere*>(veri);
    const std::string yol = webkit_uri_scheme_request_get_path(istek);
    constexpr std::string_view komutOneki = "/komut/";
    // rfind with position 0 is a starts-with test.
    if (yol.rfind(komutOneki, 0) == 0) {
        std::map<std::string, std::string> basliklar;
        std::string tur;
        // Header names are stored in lower case so later lookups match whatever case the page
        // used. If a name repeats, the last value wins.
        if (SoupMessageHeaders* h = webkit_uri_scheme_request_get_http_headers(istek)) {
            soup_message_headers_foreach(
                h,
                [](const char* ad, const char* deger, gpointer hedef) {
                    (*static_cast<std::map<std::string, std::string>*>(hedef))[kucukHarfli(ad)] =
                        deger;
                },
                &basliklar);
        }
        if (const auto t = basliklar.find("content-type"); t != basliklar.end()) tur = t->second;
        // The body stream may be null; only a non-null stream is unreferenced.
        GInputStream* govdeAkisi = webkit_uri_scheme_request_get_http_body(istek);
        std::string govde = akisiOku(govdeAkisi);
        if (govdeAkisi != nullptr) g_object_unref(govdeAkisi);
        // The command runs on a worker; its answer is handed back on this
        // thread, which owns the request.
        g_object_ref(istek);
        // Everything is captured by value or moved, so the worker owns its own copies. The command
        // name is the path after the prefix, so "/komut/mizan_oku" gives "mizan_oku".
        p->kuyruk->ekle([p, istek, ad = yol.substr(komutOneki.size()), tur,
                         govde = std::move(govde), basliklar = std::move(basliklar)]() mutable {
            struct Cevap {
                Pencere* p;
                WebKitURISchemeRequest* istek;
                TasimaYaniti yanit;
            };
            // The command runs here on the worker. Its answer is boxed on the heap because
            // g_idle_add_full hands over a single pointer.
            auto cevap = std::make_unique<Cevap>(Cevap{
                p, istek, p->program->komutuTasi(ad, tur, std::move(govde), std::move(basliklar))});
            // The idle source runs on the default main context, which gtk_main runs on the
            // window's thread. release() passes ownership to the callback, and the callback takes
            // it back in a unique_ptr.
            g_idle_add_full(
                G_PRIORITY_DEFAULT,
                [](gpointer v) -> gboolean {
                    std::unique_ptr<Cevap> c(static_cast<Cevap*>(v));
                    // After the window has closed no page waits for it.
                    if (!c->p->ana.kapandi())
                        yanitla(c->istek, c->yanit.durum, c->yanit.tur, std::move(c->yanit.govde));
                    // The reference is dropped even when the window has closed, so the request is
                    // released; only the answer is skipped.
                    g_object_unref(c->istek);
                    return G_SOURCE_REMOVE;
                },
                cevap.release(), nullptr);
        });
        return;
    }
    // Assets are looked up by the full path, so the start URI looks up "/index.html".
    const Varlik* varlik = p->program->varlikBul(yol);
    if (varlik == nullptr) {
        yanitla(istek, 404, "text/plain; charset=utf-8",
                Hata{"bulunamadı", "not found", yol}.metin());
        return;
    }
    // The asset's type and contents are copied into strings for the answer.
    yanitla(istek, 200, std::string(varlik->tur), std::string(varlik->icerik));
}

// Native file dialogs for the screens' save and open choices.
GtkFileFilter* filtreYap(const nlohmann::json& filtre) {
    // The name comes from the filter's "name", and is empty when missing. Each string extension
    // becomes a glob, so "xlsx" becomes "*.xlsx"; entries that are not strings are skipped.
    GtkFileFilter* f = gtk_file_filter_new();
    gtk_file_filter_set_name(f, filtre.value("name", "").c_str());
    for (const auto& uzanti : filtre.value("extensions", nlohmann::json::array()))
        if (uzanti.is_string())
            gtk_file_filter_add_pattern(f, ("*." + uzanti.get<std::string>()).c_str());
    return f;
}

// Runs a modal native dialog and gives the chosen path, or nullopt when it is cancelled. It
// touches GTK, so the commands call it only through ana.calistir.
std::optional<std::string> dosyaSec(Pencere& p, GtkFileChooserAction eylem,
                                    const nlohmann::json& filtre, const std::string& onerilen) {
    GtkFileChooserNative* secici =
        gtk_file_chooser_native_new(nullptr, GTK_WINDOW(p.pencere), eylem, nullptr, nullptr);
    GtkFileChooser* c = GTK_FILE_CHOOSER(secici);
    gtk_file_chooser_add_filter(c, filtreYap(filtre));
    if (eylem == GTK_FILE_CHOOSER_ACTION_SAVE) {
        gtk_file_chooser_set_do_overwrite_confirmation(c, TRUE);
        // Splits the suggestion at its last '/', so "out/rapor.xlsx" gives the folder "out" and
        // the name "rapor.xlsx". With no slash, npos + 1 wraps to 0, the whole text becomes the
        // name and no folder is set.
        const std::string ad = onerilen.substr(onerilen.find_last_of('/') + 1);
        if (onerilen.find('/') != std::string::npos)
            gtk_file_chooser_set_current_folder(
                c, onerilen.substr(0, onerilen.find_last_of('/')).c_str());
        gtk_file_chooser_set_current_name(c, ad.c_str());
    }
    std::optional<std::string> sonuc;
    // Only an accepted dialog gives a path; a null filename also leaves the result empty.
    if (gtk_native_dialog_run(GTK_NATIVE_DIALOG(secici)) == GTK_RESPONSE_ACCEPT) {
        gchar* ad = gtk_file_chooser_get_filename(c);
        if (ad != nullptr) sonuc = ad;
        g_free(ad);
    }
    g_object_unref(secici);
    return sonuc;
}

// Command handlers run on queue workers, so every GTK call here goes through ana.calistir. p is
// captured by reference, so workers must finish before Pencere goes, which kapatVeBekle ensures.
void pencereKomutlariniEkle(Pencere& p) {
    const auto& ekle = p.program->komutEkle;
    ekle({"pencere_kaydet_diyalogu",
          {{"onerilenAd", ArgTuru::metin}, {"filtre", ArgTuru::nesne}},
          false,
          [&p](const KomutIstegi& i) {
              // calistir returns the value directly, so the worker waits for the window's thread;
              // capturing i by reference is therefore fine.
              const auto yol = p.ana.calistir([&] {
                  return dosyaSec(p, GTK_FILE_CHOOSER_ACTION_SAVE, i.argumanlar["filtre"],
                                  i.argumanlar["onerilenAd"].get<std::string>());
              });
              // The save dialog answers the path as a bare string, or null when cancelled.
              return jsonCevap(yol ? nlohmann::json(*yol) : nlohmann::json(nullptr));
          }});
    ekle({"pencere_ac_diyalogu", {{"filtre", ArgTuru::nesne}}, false, [&p](const KomutIstegi& i) {
              const auto yol = p.ana.calistir([&] {
                  return dosyaSec(p, GTK_FILE_CHOOSER_ACTION_OPEN, i.argumanlar["filtre"], "");
              });
              // The open dialog wraps its single path in an array, or answers null when cancelled.
              return jsonCevap(yol ? nlohmann::json::array({*yol}) : nlohmann::json(nullptr));
          }});
    ekle({"dosyayi_ac", {{"yol", ArgTuru::metin}}, false, [&p](const KomutIstegi& i) {
              const bool tamam = p.ana.calistir([&] {
                  // A relative path fails URI conversion and gives null, which counts as a failure
                  // below, like a launch that fails.
                  gchar* uri = g_filename_to_uri(i.argumanlar["yol"].get<std::string>().c_str(),
                                                 nullptr, nullptr);
                  const bool acildi =
                      uri != nullptr && g_app_info_launch_default_for_uri(uri, nullptr, nullptr);
                  g_free(uri);
                  return acildi;
              });
              // The failure carries the path in its detail.
              if (!tamam)
                  return Sonuc<KomutCevabi>(Hata{"dosya açılamadı", "cannot open the file",
                                                 i.argumanlar["yol"].get<std::string>()});
              return jsonCevap(nullptr);
          }});
    ekle(
        {"klasorde_goster", {{"yol", ArgTuru::metin}}, false, [&p](const KomutIstegi& i) {
             const std::string yol = i.argumanlar["yol"].get<std::string>();
             const bool tamam = p.ana.calistir([&] {
                 // Opens the containing folder rather than the file, so "a/b/c.xlsx" opens "a/b".
                 gchar* klasor = g_path_get_dirname(yol.c_str());
                 gchar* uri = g_filename_to_uri(klasor, nullptr, nullptr);
                 const bool acildi =
                     uri != nullptr && g_app_info_launch_default_for_uri(uri, nullptr, nullptr);
                 g_free(uri);
                 g_free(klasor);
                 return acildi;
             });
             if (!tamam)
                 return Sonuc<KomutCevabi>(Hata{"klasör açılamadı", "cannot open the folder", yol});
             return jsonCevap(nullptr);
         }});
}

// The page's own links never leave the program: other schemes open in the
// user's browser or mail program.
gboolean kararVer(WebKitWebView*, WebKitPolicyDecision* karar, WebKitPolicyDecisionType tur,
                  gpointer) {
    // Only navigation and new-window decisions are handled; returning FALSE leaves every other
    // kind to WebKit.
    if (tur != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION &&
        tur != WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION)
        return FALSE;
    auto* eylem = webkit_navigation_policy_decision_get_navigation_action(
        WEBKIT_NAVIGATION_POLICY_DECISION(karar));
    const gchar* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(eylem));
    // Links to the window's own scheme go ahead inside the view.
    if (g_str_has_prefix(uri, "dengemat:")) return FALSE;
    // Only mailto: and https: go to the system; every other scheme, such as http: or file:, is
    // dropped without notice.
    if (g_str_has_prefix(uri, "mailto:") || g_str_has_prefix(uri, "https:"))
        g_app_info_launch_default_for_uri(uri, nullptr, nullptr);
    webkit_policy_decision_ignore(karar);
    return TRUE;
}

// Scheduled only when ekranGoruntusu is set, so dereferencing it here holds. A missing snapshot or
// a failed PNG write sets the exit status to 1. The loop ends either way.
void goruntuAlindi(GObject* kaynak, GAsyncResult* sonuc, gpointer veri) {
    auto* p = static_cast<Pencere*>(veri);
    cairo_surface_t* yuzey =
        webkit_web_view_get_snapshot_finish(WEBKIT_WEB_VIEW(kaynak), sonuc, nullptr);
    if (yuzey == nullptr || cairo_surface_write_to_png(
                                yuzey, p->program->ekranGoruntusu->c_str()) != CAIRO_STATUS_SUCCESS)
        p->cikis = 1;
    if (yuzey != nullptr) cairo_surface_destroy(yuzey);
    gtk_main_quit();
}

// Prints what the page reported, if anything, then takes the snapshot even when the evaluation
// failed.
void metinAlindi(GObject* kaynak, GAsyncResult* sonuc, gpointer veri) {
    auto* p = static_cast<Pencere*>(veri);
    JSCValue* deger =
        webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(kaynak), sonuc, nullptr);
    if (deger != nullptr) {
        gchar* metin = jsc_value_to_string(deger);
        std::cout << "sayfa: " << metin << std::endl;
        g_free(metin);
        g_object_unref(deger);
    }
    webkit_web_view_get_snapshot(p->gorunum, WEBKIT_SNAPSHOT_REGION_VISIBLE,
                                 WEBKIT_SNAPSHOT_OPTIONS_NONE, nullptr, goruntuAlindi, p);
}

// Runs once, 4 seconds after start, and does nothing if the window has already closed.
gboolean goruntuZamani(gpointer veri) {
    auto* p = static_cast<Pencere*>(veri);
    if (p->ana.kapandi()) return G_SOURCE_REMOVE;
    // Joins the shown version, the title and the CSS display of .kabuk with " | ". If .kabuk is
    // missing the script throws, and metinAlindi still takes the snapshot.
    const char* betik =
        "(document.querySelector('[data-testid=surum]')?.textContent ?? '') + ' | ' + "
        "document.title + ' | ' + getComputedStyle(document.querySelector('.kabuk')).display";
    webkit_web_view_evaluate_javascript(p->gorunum, betik, -1, nullptr, nullptr, nullptr,
                                        metinAlindi, p);
    return G_SOURCE_REMOVE;
}

// An undefined value means the test script has not reported yet. Any other value is printed and
// ends the loop. A failed evaluation gives null and is skipped without an unref.
void betikSonucuAlindi(GObject* kaynak, GAsyncResult* sonuc, gpointer) {
    JSCValue* deger =
        webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(kaynak), sonuc, nullptr);
    if (deger == nullptr) return;
    if (!jsc_value_is_undefined(deger)) {
        gchar* metin = jsc_value_to_string(deger);
        std::cout << "betik: " << metin << std::endl;
        g_free(metin);
        gtk_main_quit();
    }
    g_object_unref(deger);
}

// Polled every 250 ms; G_SOURCE_CONTINUE keeps the timer until the loop ends or the window closes.
gboolean betikSonucunuSor(gpointer veri) {
    auto* p = static_cast<Pencere*>(veri);
    if (p->ana.kapandi()) return G_SOURCE_REMOVE;
    webkit_web_view_evaluate_javascript(p->gorunum, "window.dengematBetikSonucu", -1, nullptr,
                                        nullptr, nullptr, betikSonucuAlindi, p);
    return G_SOURCE_CONTINUE;
}

// On every finished load, when a test script was given, runs it without waiting for a result and
// starts polling for its report.
void yuklendi(WebKitWebView* gorunum, WebKitLoadEvent olay, gpointer veri) {
    auto* p = static_cast<Pencere*>(veri);
    if (olay != WEBKIT_LOAD_FINISHED || !p->program->betik) return;
    webkit_web_view_evaluate_javascript(gorunum, p->program->betik->c_str(), -1, nullptr, nullptr,
                                        nullptr, nullptr, nullptr);
    g_timeout_add(250, betikSonucunuSor, p);
}

// Order matters: GTK is initialised first; the queue and window commands exist before the page can
// send commands; the scheme is registered before the view loads the start URI; then the loop runs,
// and afterwards events are unsubscribed and workers drained before the window state on this stack
// goes.
int pencereyiCalistir(PencereBaglami& program) {
    // A failed init returns 1 before anything is added to the program's command table.
    if (!gtk_init_check(nullptr, nullptr)) {
        std::cerr << "Dengemat başlatılamadı / failed to start: GTK\n";
        return 1;
    }
    Pencere p;
    p.program = &program;
    // Two workers: a quick answer need not queue behind a long import.
    p.kuyruk = std::make_unique<IsKuyrugu>(2);
    pencereKomutlariniEkle(p);

    WebKitWebContext* baglam = webkit_web_context_get_default();
    // The handler receives &p, which lives on this stack until the function returns.
    webkit_web_context_register_uri_scheme(baglam, sema, semaIstegi, &p, nullptr);
    WebKitSecurityManager* guvenlik = webkit_web_context_get_security_manager(baglam);
    webkit_security_manager_register_uri_scheme_as_secure(guvenlik, sema);
    webkit_security_manager_register_uri_scheme_as_cors_enabled(guvenlik, sema);

    p.pencere = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(p.pencere), std::string(kimlik::urunAdi).c_str());
    // Default size 1440×900, minimum size 1100×700.
    gtk_window_set_default_size(GTK_WINDOW(p.pencere), 1440, 900);
    GdkGeometry enAz{};
    enAz.min_width = 1100;
    enAz.min_height = 700;
    gtk_window_set_geometry_hints(GTK_WINDOW(p.pencere), nullptr, &enAz, GDK_HINT_MIN_SIZE);
    // Closing the window only ends gtk_main; the cleanup below still runs.
    g_signal_connect(p.pencere, "destroy", G_CALLBACK(gtk_main_quit), nullptr);

    p.gorunum = WEBKIT_WEB_VIEW(webkit_web_view_new_with_context(baglam));
    // kararVer is given no data because it needs no window state.
    g_signal_connect(p.gorunum, "decide-policy", G_CALLBACK(kararVer), nullptr);
    g_signal_connect(p.gorunum, "load-changed", G_CALLBACK(yuklendi), &p);
    gtk_container_add(GTK_CONTAINER(p.pencere), GTK_WIDGET(p.gorunum));

    // Events reach the page by calling its hook on the window's thread.
    const auto abonelik =
        program.olaylar->abone([&p](const std::string& ad, const std::string& veri) {
            // Ownership passes through the C callback and is taken back inside it.
            auto* is = std::make_unique<std::pair<Pencere*, std::string>>(
                           &p, "window.dengematOlay && window.dengematOlay(" +
                                   nlohmann::json(ad).dump() + "," + veri + ")")
                           .release();
            // The call is built on the event's own thread, with the name JSON-quoted and veri
            // inserted as it is, so name "x" with veri "{}" gives window.dengematOlay("x",{});
            // veri must already be a valid script value. The view is touched only on the window's
            // thread.
            g_idle_add_full(
                G_PRIORITY_DEFAULT,
                [](gpointer v) -> gboolean {
                    std::unique_ptr<std::pair<Pencere*, std::string>> alinan(
                        static_cast<std::pair<Pencere*, std::string>*>(v));
                    // When the window has closed, evaluation is skipped but the box is still
                    // freed.
                    if (!alinan->first->ana.kapandi())
                        webkit_web_view_evaluate_javascript(alinan->first->gorunum,
                                                            alinan->second.c_str(), -1, nullptr,
                                                            nullptr, nullptr, nullptr, nullptr);
                    return G_SOURCE_REMOVE;
                },
                is, nullptr);
        });

    webkit_web_view_load_uri(p.gorunum, baslangic);
    gtk_widget_show_all(p.pencere);
    if (program.ekranGoruntusu) g_timeout_add(4000, goruntuZamani, &p);
    gtk_main();
    // Unsubscribes first so no new events are queued for the view. The workers are then closed and
    // awaited while the window's thread can still serve a dialog they ask for.
    program.olaylar->ayril(abonelik);
    // Workers finish what they run before the window's state goes; one may
    // still ask this thread for a dialog.
    p.ana.kapatVeBekle(p.kuyruk);
    return p.cikis;
}

} // namespace
} // namespace dengemat

// The name must match kPencereGirisi.
extern "C" __attribute__((visibility("default"))) int
dengemat_pencere_calistir_2(dengemat::PencereBaglami& program) {
    // C linkage and default visibility let dlsym find this entry by its plain name.
    return dengemat::pencereyiCalistir(program);
}
