/// Asks web servers for things: GET and POST over HTTP and HTTPS, with the transfers running on a thread of their
/// own so that no frame ever waits for the network. A service; main thread only.
///
///     HttpResponse answer = co_await Service<Http>().Send({.Url = url, .ReadWriteTimeout = 10});
///     if (answer.IsOk()) Use(answer.Body);
///
/// The task resumes on the main thread, in the frame after the transfer ends. A failed transfer is no exception:
/// the response says what went wrong. Ending the scope of the awaiting task cancels the transfer.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/Task.h"
#include "engine/base/Files.h"

namespace Engine {

enum class HttpMethod { Get, Post };

struct HttpRequest {
    HttpMethod Method = HttpMethod::Get;
    std::string Url;
    /// Sent as they are: name, value.
    std::vector<std::pair<std::string, std::string>> Headers;
    /// What a POST sends, of the type `ContentType`.
    Bytes Body;
    std::string ContentType = "application/json";
    /// Seconds to connect, the TLS handshake included.
    float ConnectTimeout = 10;
    /// Seconds without a byte going either way, after which the transfer is given up.
    float ReadWriteTimeout = 30;
    /// Seconds for the whole transfer; 0 for no limit.
    float Timeout = 0;
    /// An answer whose body would be longer is refused, as soon as that is known.
    std::uint64_t MaxResponseBytes = 16ULL << 20;
    /// 0 follows none.
    int MaxRedirects = 5;
    /// Refuses to start from, or to be redirected to, anything but http and https.
    bool OnlyHttp = true;
    /// Where the body of a successful (2xx) answer goes, in place of `HttpResponse::Body`: the file is created or
    /// truncated. The body of any other answer stays in memory.
    Path OutputFile;
    /// Called on the main thread, at most once a frame while bytes arrive: those received so far, and those
    /// expected (0 while unknown).
    std::function<void(std::uint64_t received, std::uint64_t expected)> OnProgress;
};

enum class HttpError {
    None,
    /// The server could not be reached, or the connection was cut.
    Connection,
    Timeout,
    /// The answer was longer than `MaxResponseBytes`.
    TooLarge,
    /// The server's certificate was not trusted, or no secure connection could be agreed.
    Tls,
    /// Too many redirects, or one to a scheme that is not allowed.
    Redirect,
    /// The address or its scheme cannot be used, or the server did not speak HTTP.
    BadRequest,
    /// `OutputFile` could not be written.
    File,
    Cancelled,
};

struct HttpResponse {
    HttpError Error = HttpError::None;
    /// Says what went wrong, for the log.
    std::string ErrorText;
    /// The status of the last answer; 0 when there was none.
    int Status = 0;
    std::string ContentType;
    std::string ContentEncoding;
    /// As the server sent it: nothing is decoded.
    Bytes Body;
    /// Of the body, whether kept in memory or written to the file.
    std::uint64_t BodySize = 0;
    /// The SHA-256 of the body in lower-case hex, taken as it arrived.
    std::string BodySha256;

    /// No transfer error and a 2xx status.
    bool IsOk() const { return Error == HttpError::None && Status >= 200 && Status < 300; }
};

class Http {
public:
    Http();
    ~Http();
    Http(const Http&) = delete;
    Http& operator=(const Http&) = delete;

    /// Never throws for a failed transfer; the response tells.
    Task<HttpResponse> Send(HttpRequest request);
    Task<HttpResponse> Get(std::string url) { return Send({.Url = std::move(url)}); }
    Task<HttpResponse> Post(std::string url, Bytes body, std::string contentType = "application/json") {
        return Send(
            {.Method = HttpMethod::Post, .Url = std::move(url), .Body = std::move(body), .ContentType = contentType});
    }

    /// Transfers begun and not yet handed back.
    std::size_t CountRunning() const;

private:
    struct Transfer;
    class Worker;

    void HandOver();

    std::shared_ptr<Worker> _worker;
    /// Main thread only.
    std::vector<std::shared_ptr<Transfer>> _running;
};

}  // namespace Engine
