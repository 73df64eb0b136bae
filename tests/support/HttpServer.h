/// A web server on the loopback interface, on a port of its own, for as long as it lives; plain or over TLS with a
/// certificate that nobody trusts. Handlers run on the server's threads.
#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Testing {

class HttpServer {
public:
    struct Request {
        std::string Method;
        std::string Path;
        std::string Query;
        std::string Body;
        std::string ContentType;
        std::map<std::string, std::string> Headers;
    };

    /// What to answer. `Stall` answers nothing for a few seconds; `CutAfter` claims the whole body's length
    /// but closes the connection after that many bytes of it; `Endless` streams bytes until the client gives up.
    struct Reply {
        int Status = 200;
        std::string Body;
        std::string ContentType = "text/plain";
        std::vector<std::pair<std::string, std::string>> Headers;
        bool Stall = false;
        std::size_t CutAfter = std::string::npos;
        bool Endless = false;
    };

    using Handler = std::function<Reply(const Request&)>;

    enum class Kind { Plain, SelfSigned };

    explicit HttpServer(Kind kind = Kind::Plain);
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    /// "http://127.0.0.1:<port>" + path, or "https://...".
    std::string Url(std::string_view path = "") const;
    /// An address on the loopback interface where nothing listens.
    static std::string ClosedUrl(std::string_view path = "");

    /// For GET and POST of exactly that path; a later handler replaces an earlier one. Others get 404.
    void Handle(const std::string& path, Handler handler);
    void Serve(const std::string& path, std::string body, int status = 200);
    void Serve(const std::string& path, Reply reply);
    /// Requests that reached the path so far.
    int Hits(const std::string& path) const;
    /// Stops answering: connections are refused from now on, and stalled answers end.
    void Stop();

private:
    struct Backend;

    Reply Answer(const Request& request);

    std::unique_ptr<Backend> _backend;
    mutable std::mutex _mutex;
    std::map<std::string, Handler> _handlers;
    std::map<std::string, int> _hits;
    std::atomic<bool> _isStopping = false;
    std::string _scheme;
    int _port = 0;
};

}  // namespace Testing
