/*
 * Runs an httplib server on a thread of its own and answers its requests from a table of handlers.
 * The constructor binds a port, starts the thread and waits until the server runs, so `Url` works
 * as soon as the object exists. Each GET or POST is turned into a `Request`, passed through
 * `Answer`, and its `Reply` is then sent whole, stalled, cut short or without end. `_mutex` guards
 * the handlers and the hit counts, which test and server threads share; `_isStopping` lets `Stop`
 * break off the slow replies.
 */
#include "support/HttpServer.h"

#include <chrono>
#include <stdexcept>
#include <thread>

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <sys/socket.h>
#include <unistd.h>

#include "support/TempDir.h"

namespace Testing {

namespace {

/// Writes a fresh key and a certificate for 127.0.0.1 that it signs itself.
void MakeSelfSigned(const std::filesystem::path& certificate, const std::filesystem::path& key) {
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> pkey(EVP_EC_gen("P-256"), &EVP_PKEY_free);
    std::unique_ptr<X509, decltype(&X509_free)> x509(X509_new(), &X509_free);
    if (!pkey || !x509) throw std::runtime_error("cannot make a test certificate");
    // X.509 numbers its versions from zero, so 2 means version 3.
    X509_set_version(x509.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(x509.get()), 1);
    // Valid from an hour ago until a day from now, in seconds relative to the current time.
    X509_gmtime_adj(X509_getm_notBefore(x509.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(x509.get()), 86400);
    X509_set_pubkey(x509.get(), pkey.get());
    X509_NAME* name = X509_get_subject_name(x509.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // The issuer equals the subject, and the same key signs: that makes it self-signed.
    X509_set_issuer_name(x509.get(), name);
    if (X509_sign(x509.get(), pkey.get(), EVP_sha256()) == 0) throw std::runtime_error("cannot sign a certificate");
    // Both files are closed, and so flushed, when this function returns, before the server loads
    // them.
    std::unique_ptr<FILE, decltype(&fclose)> certificateFile(fopen(certificate.c_str(), "wb"), &fclose);
    std::unique_ptr<FILE, decltype(&fclose)> keyFile(fopen(key.c_str(), "wb"), &fclose);
    if (!certificateFile || !keyFile || PEM_write_X509(certificateFile.get(), x509.get()) != 1 ||
        PEM_write_PrivateKey(keyFile.get(), pkey.get(), nullptr, nullptr, 0, nullptr, nullptr) != 1) {
        throw std::runtime_error("cannot write a test certificate");
    }
}

}  // namespace

// Keeps httplib out of the header. The thread uses the server, so it has to be joined before these
// members are destroyed.
struct HttpServer::Backend {
    TempDir Dir;
    std::unique_ptr<httplib::Server> Server;
    std::thread Thread;
};

HttpServer::HttpServer(Kind kind) : _backend(std::make_unique<Backend>()) {
    if (kind == Kind::SelfSigned) {
        const auto certificate = _backend->Dir.Path() / "certificate.pem";
        const auto key = _backend->Dir.Path() / "key.pem";
        MakeSelfSigned(certificate, key);
        _backend->Server = std::make_unique<httplib::SSLServer>(certificate.c_str(), key.c_str());
        _scheme = "https";
    } else {
        _backend->Server = std::make_unique<httplib::Server>();
        _scheme = "http";
    }
    httplib::Server& server = *_backend->Server;
    if (!server.is_valid()) throw std::runtime_error("the test server cannot start");
    // Runs on the server's threads for every request. `Stall` is looked at first, then `Endless`,
    // then `CutAfter`.
    const auto handle = [this](const httplib::Request& in, httplib::Response& out) {
        Request request{
            .Method = in.method, .Path = in.path, .Body = in.body, .ContentType = in.get_header_value("Content-Type")};
        // `emplace` keeps the first value when a header is repeated.
        for (const auto& [name, value] : in.headers) request.Headers.emplace(name, value);
        for (const auto& [name, value] : in.params) {
            // Rebuilt from the parsed parameters: a=1 and b=2 give "a=1&b=2".
            request.Query += (request.Query.empty() ? "" : "&") + name + "=" + value;
        }
        Reply reply = Answer(request);
        out.status = reply.Status;
        for (const auto& [name, value] : reply.Headers) out.set_header(name, value);
        if (reply.Stall) {
            // Long enough for any time-out under test; not for ever, since the server has few threads.
            const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
            // Waits in short sleeps, so that `Stop` is noticed within milliseconds.
            while (!_isStopping && std::chrono::steady_clock::now() < end) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            return;
        }
        if (reply.Endless) {
            out.set_chunked_content_provider(reply.ContentType, [this](std::size_t, httplib::DataSink& sink) {
                // One 64 KiB block serves all endless replies; the stream ends when a write fails
                // or the server stops.
                static const std::string block(64 * 1024, 'z');
                return !_isStopping && sink.write(block.data(), block.size());
            });
        } else if (reply.CutAfter < reply.Body.size()) {
            // The provider is called after this handler has returned, so it shares ownership of
            // the body.
            auto body = std::make_shared<std::string>(std::move(reply.Body));
            const std::size_t cut = reply.CutAfter;
            out.set_content_provider(body->size(), reply.ContentType,
                                     [body, cut](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                         // With a body of 10 bytes and a cut at 4, the first call
                                         // writes bytes 0 to 3 and the next, at offset 4, returns
                                         // false, which drops the connection though 10 bytes were
                                         // announced.
                                         if (offset >= cut) return false;
                                         sink.write(body->data() + offset, cut - offset);
                                         return true;
                                     });
        } else {
            out.set_content(reply.Body, reply.ContentType);
        }
    };
    // Connections kept open would hold up the server's end by its read time-out.
    server.set_keep_alive_max_count(1);
    // Every path goes to the same function; the choice by path is made in `Answer`.
    server.Get(".*", handle);
    server.Post(".*", handle);
    // Bound here rather than on the thread, so that the port is known before anyone asks for a
    // URL.
    _port = server.bind_to_any_port("127.0.0.1");
    if (_port <= 0) throw std::runtime_error("the test server has no port");
    _backend->Thread = std::thread([&server] { server.listen_after_bind(); });
    // A stop before the server runs would be missed, and it would then listen for good.
    while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

HttpServer::~HttpServer() {
    Stop();
}

std::string HttpServer::Url(std::string_view path) const {
    return _scheme + "://127.0.0.1:" + std::to_string(_port) + std::string(path);
}

void HttpServer::Handle(const std::string& path, Handler handler) {
    const std::scoped_lock lock(_mutex);
    _handlers[path] = std::move(handler);
}

void HttpServer::Serve(const std::string& path, std::string body, int status) {
    Serve(path, Reply{.Status = status, .Body = std::move(body)});
}

void HttpServer::Serve(const std::string& path, Reply reply) {
    // The reply is held by value and copied out for each request, so it can be served repeatedly.
    Handle(path, [reply](const Request&) { return reply; });
}

std::string HttpServer::ClosedUrl(std::string_view path) {
    // A port that was free a moment ago, and is closed again.
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port stays 0, which lets the system pick a free one; `getsockname` then tells which.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof(address);
    if (socket < 0 || ::bind(socket, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        throw std::runtime_error("no port is free");
    }
    ::close(socket);
    return "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + std::string(path);
}

int HttpServer::Hits(const std::string& path) const {
    const std::scoped_lock lock(_mutex);
    const auto it = _hits.find(path);
    // A path that was never asked for counts as 0 and gets no entry.
    return it == _hits.end() ? 0 : it->second;
}

// The flag must be set first: a stalled or endless reply would otherwise hold up the join. A
// second call, such as the destructor's after a test's own, finds no thread left to join.
void HttpServer::Stop() {
    _isStopping = true;
    if (_backend->Server) _backend->Server->stop();
    if (_backend->Thread.joinable()) _backend->Thread.join();
}

HttpServer::Reply HttpServer::Answer(const Request& request) {
    Handler handler;
    {
        const std::scoped_lock lock(_mutex);
        // Counted before the lookup, so requests answered with 404 are hits too.
        ++_hits[request.Path];
        const auto it = _handlers.find(request.Path);
        if (it == _handlers.end()) return Reply{.Status = 404, .Body = "not here"};
        // Copied so that it runs without the lock: a slow handler does not block other requests,
        // and a handler may itself call `Handle` or `Hits`.
        handler = it->second;
    }
    return handler(request);
}

}  // namespace Testing
