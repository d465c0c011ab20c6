// An HTTP/1.1 server for our own endpoints: an event loop on a few network
// threads that only read and write, with a header limit, a body limit the
// handler sets per request, read and write time-outs, a write queue for
// long-lived streams and a close that lets the caller read its answer.
//
// What is served is the handler's business: it judges each request on its
// headers before a byte of the body is read, and answers later from any
// thread, so slow work never holds a network thread.
#pragma once

#include "base/hata.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace dengemat::http {

using Basliklar = std::vector<std::pair<std::string, std::string>>;

struct Ayarlar {
    std::string adres = "127.0.0.1";
    std::uint16_t port = 0; // 0: any free port
    std::uint32_t basliklarSiniri = 32 * 1024;
    std::chrono::milliseconds okumaSuresi{std::chrono::seconds(30)};
    std::chrono::milliseconds yazmaSuresi{std::chrono::seconds(120)};
    int agIsParcacigi = 2;
    // Sent with every answer and stream, e.g. the security policy.
    Basliklar ortakBasliklar;
};

// A request as far as its headers; names are lower case.
struct IstekBasi {
    std::string yontem;
    std::string hedef; // as sent, query included
    unsigned surum = 11;
    bool devam = false; // keep-alive
    std::optional<std::uint64_t> uzunluk;
    Basliklar basliklar;

    // The target without its query or fragment.
    [[nodiscard]] std::string_view yol() const;
    // The first value of a header, empty when absent.
    [[nodiscard]] std::string_view deger(std::string_view ad) const;
    [[nodiscard]] std::size_t adet(std::string_view ad) const;
};

struct Istek {
    IstekBasi bas;
    std::string govde;
};

struct Yanit {
    int durum = 200;
    std::string tur = "text/plain; charset=utf-8";
    std::string govde;
    Basliklar basliklar;
    // An answer to HEAD: this length is announced and no body is sent.
    std::optional<std::uint64_t> govdesizUzunluk;

    // A bilingual error text as plain text.
    [[nodiscard]] static Yanit hata(int durum, const Hata& h);
};

class Baglanti;

// A stream opened on a connection: writes may come from any thread, in order;
// once the connection is gone they are dropped. Holds no connection alive.
class Akis {
public:
    Akis() = default;
    explicit Akis(std::weak_ptr<Baglanti> b) : baglanti_(std::move(b)) {}
    void yaz(std::string parca) const;

private:
    std::weak_ptr<Baglanti> baglanti_;
};

struct AkisAyari {
    std::string ilkParca;
    // Written when nothing else was for this long, so proxies and clients see
    // the stream is alive; empty: nothing.
    std::string canliTutma;
    std::chrono::milliseconds canliTutmaAraligi{std::chrono::seconds(15)};
    // Called on a network thread when the stream ends for any reason.
    std::function<void()> kapaninca;
};

// One request's answer, given once from any thread: either `yanitla`, or
// `akisAc` for a response without a length that stays open until the client
// leaves. Keeps its connection alive until then.
class Cevap {
public:
    explicit Cevap(std::shared_ptr<Baglanti> b) : baglanti_(std::move(b)) {}
    void yanitla(Yanit yanit) const;
    // The head and first part are written, the connection is closed after
    // the stream; the returned handle writes to it.
    Akis akisAc(Yanit bas, AkisAyari ayar) const;

private:
    std::shared_ptr<Baglanti> baglanti_;
};

class Isleyici {
public:
    virtual ~Isleyici() = default;
    // Judged before the body is read: an answer refuses the request (the
    // connection then closes, the body unread); a number is the body's limit.
    [[nodiscard]] virtual std::variant<Yanit, std::uint64_t> basiYargila(const IstekBasi& bas) = 0;
    // On a network thread: must not block. Answer through `cevap`.
    virtual void isle(Istek istek, Cevap cevap) = 0;
};

class Sunucu {
public:
    // Binds and listens; nothing is served before `basla`.
    [[nodiscard]] static Sonuc<std::unique_ptr<Sunucu>> dinle(Ayarlar ayarlar);
    ~Sunucu();
    Sunucu(const Sunucu&) = delete;
    Sunucu& operator=(const Sunucu&) = delete;

    [[nodiscard]] std::uint16_t port() const;
    // The handler must outlive the server, or its `durdur`.
    void basla(Isleyici& isleyici);
    // Takes no new connection; those open go on.
    void kabuluKapat();
    // Stops the loop and joins the network threads; unanswered requests and
    // open streams are dropped.
    void durdur();

    struct Ic;

private:
    explicit Sunucu(std::unique_ptr<Ic> ic);
    std::unique_ptr<Ic> ic_;
};

} // namespace dengemat::http
