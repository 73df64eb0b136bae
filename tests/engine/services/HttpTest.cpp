/*
 * Sends real HTTP requests to a server run by the test and checks the HttpResponse that comes
 * back. Fetch starts the Keep coroutine in the fixture's scope and steps frames until an answer is
 * stored, so the tests read like plain calls. Error statuses, failed transfers, a refused
 * certificate and a download into a file all arrive as an answer; ending the scope is what leaves
 * none.
 */
#include <chrono>
#include <optional>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/async/Scope.h"
#include "engine/base/Digest.h"
#include "engine/base/Service.h"
#include "engine/services/Http.h"
#include "support/EngineTest.h"
#include "support/HttpServer.h"

namespace {

using namespace Engine;
using ::testing::HasSubstr;
using Testing::HttpServer;

class HttpTest : public Testing::EngineTest {
protected:
    /// Steps frames, letting real time pass, until the answer is in.
    std::optional<HttpResponse> Fetch(HttpRequest request, float realSeconds = 10) {
        std::optional<HttpResponse> answer;
        Work.Run(Keep(std::move(request), answer));
        if (!StepUntilReal([&] { return answer.has_value(); }, realSeconds)) ADD_FAILURE() << "no answer in time";
        return answer;
    }

    // Two clocks are in play: Step advances the engine by a frame, while the network needs real
    // time, which the short sleep gives it. The condition is tested after a step, so it sees what
    // that frame brought.
    bool StepUntilReal(const std::function<bool()>& condition, float realSeconds) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<float>(realSeconds);
        while (std::chrono::steady_clock::now() < end) {
            Step();
            if (condition()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }

    // The request is taken by value so that the coroutine owns it across the wait. The answer is a
    // reference, so the caller's variable has to live until the coroutine has finished or been
    // ended.
    static Task<> Keep(HttpRequest request, std::optional<HttpResponse>& answer) {
        answer = co_await Service<Http>().Send(std::move(request));
    }

    // Declared before Work and so destroyed after it: the server is still there when the scope
    // goes.
    HttpServer Server;
    Scope Work;
};

TEST_F(HttpTest, GetsAndPostsWithStatusAndHeaders) {
    // Echoes what arrived, so that one string shows the method, body, content type and header
    // together.
    Server.Handle("/echo", [](const HttpServer::Request& request) {
        return HttpServer::Reply{.Status = request.Method == "POST" ? 201 : 200,
                                 .Body = request.Method + " " + request.Body + " " + request.ContentType + " " +
                                         request.Headers.at("X-Salon"),
                                 .ContentType = "application/json; charset=utf-8",
                                 .Headers = {{"Content-Encoding", "identity"}}};
    });
    Server.Serve("/missing", "gone", 404);
    Server.Serve("/broken", "sorry", 500);
    Server.Handle("/old", [this](const HttpServer::Request&) {
        return HttpServer::Reply{.Status = 302, .Headers = {{"Location", Server.Url("/echo")}}};
    });

    const auto get = Fetch({.Url = Server.Url("/echo"), .Headers = {{"X-Salon", "chair"}}});
    ASSERT_TRUE(get);
    EXPECT_TRUE(get->IsOk());
    EXPECT_EQ(get->Status, 200);
    // There are three spaces because the body and content type between them are empty.
    EXPECT_EQ(get->Body, "GET   chair");
    EXPECT_EQ(get->ContentType, "application/json; charset=utf-8");
    EXPECT_EQ(get->ContentEncoding, "identity");
    EXPECT_EQ(get->BodySha256, Sha256::Hex(get->Body));

    const auto post = Fetch({.Method = HttpMethod::Post,
                             .Url = Server.Url("/echo"),
                             .Headers = {{"X-Salon", "mirror"}},
                             .Body = R"({"a":1})",
                             .ContentType = "application/json"});
    ASSERT_TRUE(post);
    EXPECT_EQ(post->Status, 201);
    EXPECT_EQ(post->Body, R"(POST {"a":1} application/json mirror)");

    // The header has to be sent again to the redirect's target, or "moved" would not be echoed.
    const auto redirected = Fetch({.Url = Server.Url("/old"), .Headers = {{"X-Salon", "moved"}}});
    ASSERT_TRUE(redirected);
    EXPECT_EQ(redirected->Body, "GET   moved");

    for (const auto& [path, status, body] : {std::tuple("/missing", 404, "gone"), std::tuple("/broken", 500, "sorry"),
                                             std::tuple("/nowhere", 404, "not here")}) {
        const auto answer = Fetch({.Url = Server.Url(path)});
        ASSERT_TRUE(answer);
        // A 404 or 500 is still a complete answer: Error stays None and the body is kept, while
        // IsOk and Status tell of the trouble.
        EXPECT_EQ(answer->Error, HttpError::None) << path;
        EXPECT_FALSE(answer->IsOk()) << path;
        EXPECT_EQ(answer->Status, status) << path;
        EXPECT_EQ(answer->Body, body) << path;
    }
}

TEST_F(HttpTest, ReportsEachKindOfFailure) {
    Server.Serve("/stalled", {.Stall = true});
    Server.Serve("/cut", {.Body = std::string(100'000, 'c'), .CutAfter = 1000});
    Server.Serve("/endless", {.Endless = true});
    Server.Serve("/huge", {.Body = std::string(300'000, 'h')});
    Server.Handle("/to-ftp", [](const HttpServer::Request&) {
        return HttpServer::Reply{.Status = 302, .Headers = {{"Location", "ftp://127.0.0.1:1/file"}}};
    });
    Server.Handle("/loop", [this](const HttpServer::Request&) {
        return HttpServer::Reply{.Status = 302, .Headers = {{"Location", Server.Url("/loop")}}};
    });
    const std::string downUrl = HttpServer::ClosedUrl("/anything");

    struct Case {
        std::string Name;
        HttpRequest Request;
        HttpError Expected;
    };
    // The whole-request case sets ReadWriteTimeout to 0 to leave the other limit of 0.3 seconds to
    // end it. Both size cases overrun their limit: 300'000 bytes against 200'000, and an unending
    // body against 1 << 20, which is 1'048'576.
    const std::vector<Case> cases = {
        {"stalled server", {.Url = Server.Url("/stalled"), .ReadWriteTimeout = 0.3f}, HttpError::Timeout},
        {"whole-request limit",
         {.Url = Server.Url("/stalled"), .ReadWriteTimeout = 0, .Timeout = 0.3f},
         HttpError::Timeout},
        {"cut connection", {.Url = Server.Url("/cut")}, HttpError::Connection},
        {"endless answer", {.Url = Server.Url("/endless"), .MaxResponseBytes = 1 << 20}, HttpError::TooLarge},
        {"announced length", {.Url = Server.Url("/huge"), .MaxResponseBytes = 200'000}, HttpError::TooLarge},
        {"redirect to ftp", {.Url = Server.Url("/to-ftp")}, HttpError::Redirect},
        {"redirect loop", {.Url = Server.Url("/loop"), .MaxRedirects = 3}, HttpError::Redirect},
        {"server down", {.Url = downUrl}, HttpError::Connection},
        {"not http", {.Url = "file:///etc/hostname"}, HttpError::BadRequest},
    };
    for (const Case& test : cases) {
        const auto answer = Fetch(test.Request);
        // A failure is a filled-in answer with Error set, not an exception or an empty optional.
        ASSERT_TRUE(answer) << test.Name;
        EXPECT_EQ(answer->Error, test.Expected) << test.Name << ": " << answer->ErrorText;
        EXPECT_FALSE(answer->ErrorText.empty()) << test.Name;
        EXPECT_FALSE(answer->IsOk()) << test.Name;
    }
}

TEST_F(HttpTest, RefusesAnUntrustedCertificate) {
    HttpServer secure(HttpServer::Kind::SelfSigned);
    secure.Serve("/secret", "hidden");
    const auto answer = Fetch({.Url = secure.Url("/secret")});
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->Error, HttpError::Tls) << answer->ErrorText;
    EXPECT_THAT(answer->ErrorText, HasSubstr("certificate"));
    // The handshake fails before a request is sent, so the server counts no hit.
    EXPECT_EQ(secure.Hits("/secret"), 0);
}

TEST_F(HttpTest, DownloadsToAFileWithProgress) {
    std::string content(1'500'000, '\0');
    // The bytes repeat every 251, which does not line up with power-of-two block sizes, so a block
    // written twice or in the wrong place changes the content.
    for (std::size_t i = 0; i < content.size(); ++i) content[i] = static_cast<char>(i * 7 % 251);
    Server.Serve("/big", content);
    Server.Serve("/absent", "no such file", 404);
    const Path file = Dir.Path() / "big.bin";
    std::vector<std::pair<std::uint64_t, std::uint64_t>> progress;
    const auto answer = Fetch({.Url = Server.Url("/big"),
                               .OutputFile = file,
                               .OnProgress = [&](std::uint64_t received, std::uint64_t expected) {
                                   progress.emplace_back(received, expected);
                               }});
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->IsOk()) << answer->ErrorText;
    // With an output file the bytes go there and Body stays empty, but the size and hash are still
    // filled in.
    EXPECT_TRUE(answer->Body.empty());
    EXPECT_EQ(answer->BodySize, content.size());
    EXPECT_EQ(answer->BodySha256, Sha256::Hex(content));
    EXPECT_EQ(Files::Read(file), content);
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back().first, content.size());
    EXPECT_EQ(progress.back().second, content.size());
    // Pairs compare by their first number and then the second, so sorted means that the received
    // count never goes down.
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));

    // An error's body is no file.
    const Path absent = Dir.Path() / "absent.bin";
    const auto missing = Fetch({.Url = Server.Url("/absent"), .OutputFile = absent});
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->Status, 404);
    EXPECT_EQ(missing->Body, "no such file");
    EXPECT_FALSE(std::filesystem::exists(absent));
}

TEST_F(HttpTest, EndingTheScopeCancelsTheTransfer) {
    Server.Serve("/stalled", {.Stall = true});
    std::optional<HttpResponse> answer;
    Work.Run(Keep({.Url = Server.Url("/stalled")}, answer));
    // Waits until the server has the request, so that a running transfer is cancelled and not one
    // still to be sent.
    ASSERT_TRUE(StepUntilReal([&] { return Server.Hits("/stalled") == 1; }, 5));
    EXPECT_EQ(Service<Http>().CountRunning(), 1U);
    Work.End();
    // The transfer may take a while to stop after End returns, so the count is polled.
    EXPECT_TRUE(StepUntilReal([] { return Service<Http>().CountRunning() == 0; }, 5));
    // Two more frames give a late answer the chance to turn up.
    Step(2);
    EXPECT_FALSE(answer);
}

}  // namespace
