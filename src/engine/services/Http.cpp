/*
 * Runs HTTP transfers on one worker thread through libcurl's multi interface and brings their
 * results back to the main thread. Send wraps a request in a Transfer, lists it in _running and
 * submits it to the worker's inbox; the worker begins it, drives it and puts it in the outbox with
 * its response filled in. The Update hook calls HandOver, which reports progress and completes the
 * awaited result. The mutex guards the two queues, while cancellation and progress pass through
 * atomics in the Transfer. The worker's destructor joins the thread before it takes the curl
 * handles down.
 */
#include "engine/services/Http.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <thread>

#include <curl/curl.h>
#include <pthread.h>

#include "engine/async/Wait.h"
#include "engine/base/Digest.h"
#include "engine/base/Error.h"
#include "engine/scene/Runtime.h"

namespace Engine {

namespace {

using Clock = std::chrono::steady_clock;

/// How long the worker sleeps at most between looks at cancelled and stalled transfers.
constexpr int pollMilliseconds = 20;

// Negative input counts as 0 and fractions of a millisecond are cut off: 2.5 gives 2500, -1 gives
// 0.
long Milliseconds(float seconds) {
    return static_cast<long>(std::max(0.0f, seconds) * 1000.0f);
}

// Text of nothing but blanks gives an empty string. For " text/html\r\n" begin is 1 and end is 9,
// so 9 characters are kept.
std::string Trimmed(std::string_view text) {
    const auto begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string_view::npos) return {};
    const auto end = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(begin, end - begin + 1));
}

// The sizes are compared first because std::equal reads as many characters from b as a has. The
// casts matter too: std::tolower is undefined for a negative char.
bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// The global start must happen once per process, however many workers are made. If it throws, the
// flag stays unset and the next call tries again.
void StartCurl() {
    static std::once_flag started;
    std::call_once(started, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) throw Error("the HTTP library cannot start");
    });
}

}  // namespace

/// One request, shared by the main thread and the worker. Before it is handed back, only the worker touches what
/// is not atomic, except `Request`, which nobody changes.
struct Http::Transfer {
    explicit Transfer(HttpRequest request) : Request(std::move(request)) {}
    ~Transfer() {
        if (File) std::fclose(File);
        if (Headers) curl_slist_free_all(Headers);
        if (Easy) curl_easy_cleanup(Easy);
    }
    // The destructor frees raw handles, so a copy would free them twice. Curl also holds pointers
    // to this object, which must therefore stay where it is.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    const HttpRequest Request;
    HttpResponse Response;
    /// Main thread only.
    CompletionSource<HttpResponse> Done;

    // Set on the main thread and read by the worker, both in its loop and in OnProgress.
    std::atomic<bool> IsCancelled = false;
    std::atomic<std::uint64_t> Received = 0;
    std::atomic<std::uint64_t> Expected = 0;
    // Raised by the worker when there is something new to report, and lowered by HandOver when it
    // reports.
    std::atomic<bool> HasProgress = false;

    CURL* Easy = nullptr;
    curl_slist* Headers = nullptr;
    std::FILE* File = nullptr;
    bool IsBodyStarted = false;
    bool WritesFile = false;
    // Fed piece by piece in OnBody, so that a body written to a file need not be read again.
    Sha256 Hash;
    /// Why the transfer was stopped from our side, if it was.
    HttpError StoppedFor = HttpError::None;
    std::string StopText;
    Clock::time_point LastActivity = Clock::now();
    curl_off_t LastUp = 0;
    curl_off_t LastDown = 0;
    // Curl writes here through a pointer it keeps, so the buffer has to live as long as Easy does.
    char ErrorBuffer[CURL_ERROR_SIZE] = {};
};

/// The thread that runs every transfer, all at once, through one multi handle.
class Http::Worker {
public:
    Worker() {
        StartCurl();
        _multi = curl_multi_init();
        if (!_multi) throw Error("the HTTP library cannot start");
        // Run uses _multi at once, so the thread starts after the handle has been made and
        // checked.
        _thread = std::thread([this] { Run(); });
    }

    ~Worker() {
        // The flag comes before the wakeup, so that the woken loop sees it. After the join no
        // other thread uses _multi, and the handles can be detached here; they must leave the
        // multi handle before either side is cleaned up.
        _isStopping = true;
        curl_multi_wakeup(_multi);
        _thread.join();
        for (const auto& transfer : _active) curl_multi_remove_handle(_multi, transfer->Easy);
        _active.clear();
        curl_multi_cleanup(_multi);
    }

    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    void Submit(std::shared_ptr<Transfer> transfer) {
        {
            const std::scoped_lock lock(_mutex);
            _inbox.push_back(std::move(transfer));
        }
        // Cuts the worker's poll short. If it is not polling just then, curl makes its next poll
        // return at once, so the new transfer does not wait out the sleep.
        curl_multi_wakeup(_multi);
    }

    std::vector<std::shared_ptr<Transfer>> TakeFinished() {
        const std::scoped_lock lock(_mutex);
        // Empties the outbox in one step, so the lock is released before the caller runs any
        // callbacks.
        return std::exchange(_outbox, {});
    }

private:
    void Run() {
        ::pthread_setname_np(::pthread_self(), "HTTP");
        while (!_isStopping) {
            std::vector<std::shared_ptr<Transfer>> arrived;
            {
                const std::scoped_lock lock(_mutex);
                // The inbox is swapped out and the lock dropped before Begin runs: Begin may call
                // Hand, which takes the same mutex and would otherwise deadlock.
                arrived.swap(_inbox);
            }
            for (auto& transfer : arrived) Begin(std::move(transfer));
            int running = 0;
            curl_multi_perform(_multi, &running);
            int left = 0;
            while (CURLMsg* message = curl_multi_info_read(_multi, &left)) {
                if (message->msg != CURLMSG_DONE) continue;
                const auto it = std::find_if(_active.begin(), _active.end(), [&](const auto& transfer) {
                    return transfer->Easy == message->easy_handle;
                });
                // The result is read out of the message before End removes the handle, since the
                // removal makes the message invalid.
                if (it != _active.end()) End(*it, message->data.result);
            }
            const Clock::time_point now = Clock::now();
            // Walks a copy, because Stop ends the transfer and so erases it from _active.
            for (const auto& transfer : std::vector(_active)) {
                if (transfer->IsCancelled) {
                    Stop(transfer, HttpError::Cancelled, "the request was cancelled");
                } else if (const float limit = transfer->Request.ReadWriteTimeout;
                           limit > 0 && now - transfer->LastActivity > std::chrono::duration<float>(limit)) {
                    Stop(transfer, HttpError::Timeout, fmt::format("timed out: nothing came or went for {} s", limit));
                }
            }
            // Returns early when a socket is ready or on a wakeup; otherwise the loop comes round
            // after 20 ms and looks at the flags and timeouts again.
            curl_multi_poll(_multi, nullptr, 0, pollMilliseconds, nullptr);
        }
    }

    void Begin(std::shared_ptr<Transfer> transfer) {
        const HttpRequest& request = transfer->Request;
        CURL* easy = curl_easy_init();
        // Stored before anything else can fail, so that the destructor cleans the handle up on
        // every path.
        transfer->Easy = easy;
        if (!easy) {
            Hand(transfer, HttpError::BadRequest, "the HTTP library cannot make a request");
            return;
        }
        curl_easy_setopt(easy, CURLOPT_URL, request.Url.c_str());
        curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
        // Keeps curl from using signals for its timeouts, which do not mix with threads.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->ErrorBuffer);
        curl_easy_setopt(easy, CURLOPT_USERAGENT, "VeylinsSalon/1.0");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, request.MaxRedirects > 0 ? 1L : 0L);
        // To curl, -1 means redirects without limit, so negative values are raised to 0.
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(std::max(0, request.MaxRedirects)));
        // The two lists are separate in curl: one holds for the first address, the other for the
        // targets of redirects.
        if (request.OnlyHttp) {
            curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
            curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        }
        // This is the lowest version accepted, not the one version used. The next two options
        // demand a certificate that verifies and that names the host.
        curl_easy_setopt(easy, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(request.ConnectTimeout));
        if (request.Timeout > 0) curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, Milliseconds(request.Timeout));
        // For curl, 0 means no limit; the body's own check refuses any byte then.
        if (request.MaxResponseBytes > 0) {
            curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.MaxResponseBytes));
        }
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Worker::OnHeader);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, transfer.get());
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Worker::OnBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
        // Curl leaves the progress callback out unless this is 0. OnProgress is needed for
        // cancelling and for noticing sent bytes.
        curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &Worker::OnProgress);
        curl_easy_setopt(easy, CURLOPT_XFERINFODATA, transfer.get());
        // Waiting for "100 Continue" before a larger body only costs a round trip.
        transfer->Headers = curl_slist_append(transfer->Headers, "Expect:");
        if (request.Method == HttpMethod::Post) {
            curl_easy_setopt(easy, CURLOPT_POST, 1L);
            // Curl does not copy the body. It stays valid because Request is const and _active
            // keeps the Transfer alive while curl works on it.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.Body.data());
            // The explicit size lets the body contain zero bytes; without it curl would measure
            // the body as a C string.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.Body.size()));
            const std::string type = "Content-Type: " + request.ContentType;
            transfer->Headers = curl_slist_append(transfer->Headers, type.c_str());
        }
        for (const auto& [name, value] : request.Headers) {
            const std::string line = name + ": " + value;
            // curl_slist_append copies the text, so the local string may go. The list itself is
            // not copied by curl and is kept in the Transfer until its destructor.
            transfer->Headers = curl_slist_append(transfer->Headers, line.c_str());
        }
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->Headers);
        // Starts the idle clock afresh, so that time spent in the inbox does not count against
        // ReadWriteTimeout.
        transfer->LastActivity = Clock::now();
        if (curl_multi_add_handle(_multi, easy) != CURLM_OK) {
            Hand(transfer, HttpError::BadRequest, "the HTTP library cannot start the request");
            return;
        }
        _active.push_back(std::move(transfer));
    }

    // Curl passes one complete header line at a time, its line end included, and the unnamed size
    // argument is always 1. Returning anything but size would abort the transfer.
    static std::size_t OnHeader(char* data, std::size_t, std::size_t size, void* user) {
        auto& transfer = *static_cast<Transfer*>(user);
        transfer.LastActivity = Clock::now();
        const std::string_view line(data, size);
        HttpResponse& response = transfer.Response;
        if (line.starts_with("HTTP/")) {
            // A new answer, after a redirect or a "100 Continue": only the last one's headers count.
            response.ContentType.clear();
            response.ContentEncoding.clear();
        } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
            const std::string_view name = line.substr(0, colon);
            if (SameName(name, "Content-Type")) response.ContentType = Trimmed(line.substr(colon + 1));
            if (SameName(name, "Content-Encoding")) response.ContentEncoding = Trimmed(line.substr(colon + 1));
        }
        return size;
    }

    static std::size_t OnBody(char* data, std::size_t, std::size_t size, void* user) {
        auto& transfer = *static_cast<Transfer*>(user);
        transfer.LastActivity = Clock::now();
        HttpResponse& response = transfer.Response;
        // Where the body goes is settled at its first bytes, when the status is known. The file is
        // not opened before that, so a 404 leaves an existing file as it is and its body goes to
        // memory.
        if (!transfer.IsBodyStarted) {
            transfer.IsBodyStarted = true;
            long status = 0;
            curl_easy_getinfo(transfer.Easy, CURLINFO_RESPONSE_CODE, &status);
            transfer.WritesFile = !transfer.Request.OutputFile.empty() && status >= 200 && status < 300;
            if (transfer.WritesFile) {
                transfer.File = std::fopen(transfer.Request.OutputFile.c_str(), "wb");
                if (!transfer.File)
                    return Refuse(transfer, HttpError::File, "cannot write " + transfer.Request.OutputFile.string());
            }
        }
        // Checked before the piece is kept. With a limit of 10 and 8 bytes received, a piece of 2
        // passes and one of 3 is refused. This also covers answers that do not announce their
        // length, which curl cannot refuse beforehand.
        if (response.BodySize + size > transfer.Request.MaxResponseBytes) {
            return Refuse(transfer, HttpError::TooLarge,
                          fmt::format("the answer is longer than {} bytes", transfer.Request.MaxResponseBytes));
        }
        const BytesView piece(data, size);
        transfer.Hash.Add(piece);
        if (transfer.WritesFile) {
            if (std::fwrite(data, 1, size, transfer.File) != size) {
                return Refuse(transfer, HttpError::File, "cannot write " + transfer.Request.OutputFile.string());
            }
        } else {
            response.Body.append(piece);
        }
        response.BodySize += size;
        // The count is stored before the flag is raised, so whoever sees the flag reads a count at
        // least this new.
        transfer.Received = response.BodySize;
        transfer.HasProgress = true;
        return size;
    }

    // The returned value makes curl fail the transfer with CURLE_WRITE_ERROR. The real reason is
    // kept in StoppedFor, which End looks at first; otherwise an answer that is too long would be
    // reported as a file error.
    static std::size_t Refuse(Transfer& transfer, HttpError error, std::string text) {
        transfer.StoppedFor = error;
        transfer.StopText = std::move(text);
        return CURL_WRITEFUNC_ERROR;
    }

    static int OnProgress(void* user, curl_off_t downTotal, curl_off_t downNow, curl_off_t, curl_off_t upNow) {
        auto& transfer = *static_cast<Transfer*>(user);
        // Curl calls this also when nothing has moved, so only a changed count is activity. For an
        // upload this is what keeps the idle timeout away, as OnHeader and OnBody see just the
        // answer.
        if (downNow != transfer.LastDown || upNow != transfer.LastUp) {
            transfer.LastDown = downNow;
            transfer.LastUp = upNow;
            transfer.LastActivity = Clock::now();
        }
        // The total is 0 while the length is unknown, and Expected then keeps its value.
        if (downTotal > 0 && static_cast<std::uint64_t>(downTotal) != transfer.Expected) {
            transfer.Expected = static_cast<std::uint64_t>(downTotal);
            transfer.HasProgress = true;
        }
        // Anything but 0 makes curl abort the transfer.
        return transfer.IsCancelled ? 1 : 0;
    }

    // For use from the loop, outside curl's callbacks, because End removes the handle. The code
    // passed on stands for any failure: StoppedFor decides what is reported.
    void Stop(const std::shared_ptr<Transfer>& transfer, HttpError error, std::string text) {
        transfer->StoppedFor = error;
        transfer->StopText = std::move(text);
        End(transfer, CURLE_ABORTED_BY_CALLBACK);
    }

    /// Takes a transfer that curl has finished or that we stop, and hands it back.
    void End(std::shared_ptr<Transfer> transfer, CURLcode result) {
        curl_multi_remove_handle(_multi, transfer->Easy);
        std::erase(_active, transfer);
        HttpResponse& response = transfer->Response;
        long status = 0;
        curl_easy_getinfo(transfer->Easy, CURLINFO_RESPONSE_CODE, &status);
        response.Status = static_cast<int>(status);
        if (transfer->File) {
            // Closing flushes what is still buffered, so a full disk may show up only here. It
            // becomes the error just when curl succeeded, so as not to hide an earlier cause. The
            // file is closed before Hand, which may delete it.
            const bool closed = std::fclose(transfer->File) == 0;
            transfer->File = nullptr;
            if (!closed && result == CURLE_OK) {
                transfer->StoppedFor = HttpError::File;
                transfer->StopText = "cannot write " + transfer->Request.OutputFile.string();
            }
        }
        response.BodySha256 = transfer->Hash.FinishHex();
        // Our own reason goes before curl's code, which merely says that a callback failed or
        // aborted.
        if (transfer->StoppedFor != HttpError::None) {
            Hand(transfer, transfer->StoppedFor, transfer->StopText);
        } else if (result == CURLE_FILESIZE_EXCEEDED) {
            Hand(transfer, HttpError::TooLarge,
                 fmt::format("the answer is longer than {} bytes", transfer->Request.MaxResponseBytes));
        } else if (result != CURLE_OK) {
            // Curl does not fill the buffer for every failure; the general text for the code then
            // stands in.
            const std::string text = transfer->ErrorBuffer[0] ? transfer->ErrorBuffer : curl_easy_strerror(result);
            Hand(transfer, Classify(result, response.Status), text);
        } else {
            Hand(transfer, HttpError::None, {});
        }
    }

    static HttpError Classify(CURLcode result, int status) {
        switch (result) {
            case CURLE_OPERATION_TIMEDOUT:
                return HttpError::Timeout;
            case CURLE_FILESIZE_EXCEEDED:
                return HttpError::TooLarge;
            case CURLE_TOO_MANY_REDIRECTS:
                return HttpError::Redirect;
            case CURLE_UNSUPPORTED_PROTOCOL:
                // The last status tells the two cases apart: after a 302 the refused scheme came
                // from a redirect, while with status 0 it was that of the requested address.
                return status >= 300 && status < 400 ? HttpError::Redirect : HttpError::BadRequest;
            case CURLE_URL_MALFORMAT:
            case CURLE_WEIRD_SERVER_REPLY:
                return HttpError::BadRequest;
            case CURLE_PEER_FAILED_VERIFICATION:
            case CURLE_SSL_CONNECT_ERROR:
            case CURLE_SSL_CERTPROBLEM:
            case CURLE_SSL_CIPHER:
            case CURLE_SSL_CACERT_BADFILE:
            case CURLE_SSL_ISSUER_ERROR:
            case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
            case CURLE_SSL_INVALIDCERTSTATUS:
                return HttpError::Tls;
            case CURLE_WRITE_ERROR:
                return HttpError::File;
            default:
                return HttpError::Connection;
        }
    }

    // Must be called without the mutex held. The response is complete before the push, since the
    // main thread may take the transfer as soon as the lock is released.
    void Hand(const std::shared_ptr<Transfer>& transfer, HttpError error, std::string text) {
        transfer->Response.Error = error;
        transfer->Response.ErrorText = std::move(text);
        if (error != HttpError::None && transfer->WritesFile) {
            // Half a file is of no use to anyone.
            std::error_code ignored;
            std::filesystem::remove(transfer->Request.OutputFile, ignored);
        }
        const std::scoped_lock lock(_mutex);
        _outbox.push_back(transfer);
    }

    // Used by the worker thread while it runs, apart from curl_multi_wakeup, which curl allows
    // from other threads.
    CURLM* _multi = nullptr;
    std::mutex _mutex;
    std::vector<std::shared_ptr<Transfer>> _inbox;
    std::vector<std::shared_ptr<Transfer>> _outbox;
    /// The worker's own.
    std::vector<std::shared_ptr<Transfer>> _active;
    std::atomic<bool> _isStopping = false;
    std::thread _thread;
};

Http::Http() : _worker(std::make_shared<Worker>()) {
    Runtime::Current().AddHook(Phase::Update, [this] { HandOver(); });
}

Http::~Http() {
    // _running is declared after _worker and would be destroyed before it. Ending the worker here
    // joins its thread while the list still holds the transfers.
    _worker.reset();
}

// The request is taken by value because a coroutine's reference parameters may dangle once it is
// suspended.
Task<HttpResponse> Http::Send(HttpRequest request) {
    auto transfer = std::make_shared<Transfer>(std::move(request));
    /// Ending the awaiting task's scope destroys this frame, and with it the transfer's reason to go on.
    struct CancelOnEnd {
        std::shared_ptr<Transfer> Kept;
        ~CancelOnEnd() {
            // After a normal end Done is already set, and nothing is cancelled. Otherwise the
            // worker sees the flag and stops the transfer, which _running keeps until HandOver
            // takes it back.
            if (!Kept->Done.IsDone()) Kept->IsCancelled = true;
        }
    } const cancel{transfer};
    _running.push_back(transfer);
    _worker->Submit(transfer);
    co_return co_await transfer->Done.Result();
}

std::size_t Http::CountRunning() const {
    return _running.size();
}

void Http::HandOver() {
    const auto report = [](Transfer& transfer) {
        // The flag is lowered before the counts are read, so bytes that arrive in between raise it
        // again and are reported next time.
        if (transfer.Request.OnProgress && transfer.HasProgress.exchange(false)) {
            Guarded([&] { transfer.Request.OnProgress(transfer.Received, transfer.Expected); });
        }
    };
    // A callback may begin other transfers.
    for (const auto& transfer : std::vector(_running)) report(*transfer);
    for (const auto& transfer : _worker->TakeFinished()) {
        // Leaves the list before the result is set, so that code resumed by it no longer finds
        // this transfer in CountRunning. The last progress is also reported ahead of the result.
        std::erase(_running, transfer);
        report(*transfer);
        transfer->Done.SetResult(std::move(transfer->Response));
    }
}

}  // namespace Engine
