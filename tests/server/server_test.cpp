// The real program, over HTTPS on loopback.

#include <gtest/gtest.h>
#include <httplib.h>

#include <QProcess>
#include <QTemporaryDir>

#include <cmath>
#include <csignal>
#include <filesystem>

#include "engines/local_engines.h"
#include "notation/parser.h"
#include "protocol/form.h"
#include "protocol/graph_document.h"
#include "protocol/paths.h"
#include "protocol/remote_eval.h"
#include "protocol/saved_graph.h"
#include "server/ended_server.h"
#include "support/running_server.h"

namespace qx {
namespace {

namespace fs = std::filesystem;
using httplib::Response;

const std::string kFormType = "application/x-www-form-urlencoded";

// Parses for the same mode that the request names, and leaves the view, accuracy and rounds at
// their defaults for the test to change.
RemoteEvalRequest requestFor(std::string_view equation, GraphMode mode) {
    const ParsedEquation parsed = parse(equation, mode);
    EXPECT_EQ(parsed.verdict, ParseVerdict::Evaluate) << equation;
    return {{.left = parsed.left, .right = parsed.right}, mode};
}

// The stamp is fixed, so the equation alone tells titles apart, and two uploads of one equation
// meet under the same name.
SavedGraphTitle titleOf(std::string_view equation) {
    return savedGraphTitle("May_1_2020_7:40", equation);
}

// A refusal is one line of plain text that ends in its line break. The size check is needed beside
// the last one: for an empty body, find gives npos and size() - 1 wraps round to the same value.
void expectRefusal(const Response& response, int status) {
    EXPECT_EQ(response.status, status) << response.body;
    EXPECT_EQ(response.get_header_value("Content-Type"), "text/plain; charset=utf-8");
    EXPECT_GT(response.body.size(), 1U);
    EXPECT_EQ(response.body.find('\n'), response.body.size() - 1) << "not one line";
}

// Each test gets its own server process and a client that talks to it.
class Server : public testing::Test {
protected:
    explicit Server(std::vector<std::string> options = {}) : server_(std::move(options)) {
        // The server may close a connection while the client still sends, as with an oversized
        // body. Without this the signal would end the whole test program instead of giving the
        // client an error.
        std::signal(SIGPIPE, SIG_IGN);
        client_.set_ca_cert_path(server_.certificate());
        // viewingPath has already escaped its path; a second pass would turn each '%' into "%25"
        // and ask for another document.
        client_.set_url_encode(false);
        client_.set_read_timeout(std::chrono::minutes(2));
    }

    // Runs after each test and needs a running server, so a test that stops it must start it
    // again.
    void TearDown() override {
        EXPECT_EQ(get(kTermsOfUsePath).status, 200) << "the server did not go on";
        EXPECT_TRUE(server_.stop());
    }

    // A failed connection is reported here and gives an empty Response, so the caller can go on
    // without a null check.
    static Response responseOf(const httplib::Result& result) {
        EXPECT_TRUE(result) << result.error();
        return result ? *result : Response{};
    }

    Response get(std::string_view path, const httplib::Headers& headers = {}) {
        return responseOf(client_.Get(std::string(path), headers));
    }

    Response post(std::string_view path, const std::string& body, const std::string& type = kFormType) {
        return responseOf(client_.Post(std::string(path), body, type));
    }

    Response upload(const SavedGraphTitle& title, const std::string& document) {
        return post(kUploadPath, encodeForm({{"exportedData", document}, {"exportedTitle", uploadName(title)}}));
    }

    Response ask(const RemoteEvalRequest& request) {
        return post(kEvaluatePath, encodeForm({{"lastName", writeRequest(request)}}));
    }

    // The reply does not say which layout it has, so the mode of the request decides how it is
    // read. A malformed reply makes value() throw, which ends the test.
    EngineResult evaluate(const RemoteEvalRequest& request) {
        const Response response = ask(request);
        EXPECT_EQ(response.status, 200) << response.body;
        return readReply(response.body, request.mode).value();
    }

    // Must stand before client_, whose address comes from the running server.
    RunningServer server_;
    httplib::Client client_{"https://" + server_.host()};
};

TEST_F(Server, FindsTheSamePointsAsTheLocalEngines) {
    for (const GraphMode mode : {GraphMode::Plane, GraphMode::Space}) {
        const bool spatial = mode == GraphMode::Space;
        RemoteEvalRequest request = requestFor(spatial ? "X^2+Y^2+Z^2=9" : "X^2+Y^2+3X-2Y=0", mode);
        // Uneven values, so that a lost digit or two swapped fields would shift the points.
        request.call.view = {50 * std::sqrt(2), 1.1, 0.9, 0.7, 0.3, -0.2, 0.1};
        request.call.accuracy = 4;
        request.call.extraRounds = 1;

        const EngineResult local = spatial ? Vexa3D().executeCube(request.call) : Vexa2D().execute2D(request.call);
        const EngineResult remote = evaluate(request);
        // Guards the comparison below, which two empty lists would also pass.
        ASSERT_GT(local.points.size(), 100U);
        // Compares the doubles exactly: the trip through text may not change a single bit. A
        // failure does not print thousands of points.
        EXPECT_TRUE(remote.points == local.points);
        EXPECT_EQ(remote.error, EvalErrorCode::None);
        EXPECT_EQ(remote.rounds, local.rounds);
        EXPECT_EQ(remote.cellSize.y, local.cellSize.y);
    }
}

TEST_F(Server, DrawsAPartlyUndefinedEquationWhereItIsDefined) {
    const EngineResult result = evaluate(requestFor("Y=X^0.5+1", GraphMode::Plane));
    EXPECT_EQ(result.error, EvalErrorCode::None);
    EXPECT_TRUE(result.metImaginary);
    EXPECT_GT(result.points.size(), 100U);
    // Squares the equation back: Y=X^0.5+1 gives (Y-1)^2=X, so the point (4, 3) fits with 2^2=4.
    for (const PointRecord& point : result.points) ASSERT_NEAR(std::pow(point.y - 1, 2), point.x, 0.1);
}

TEST_F(Server, ReportsFailedEvaluationsInTheTrailer) {
    RemoteEvalRequest leftover = requestFor("Y=X", GraphMode::Plane);
    // The right side becomes X 2 in postfix order, with no operator to join them, so two values
    // remain at the end.
    leftover.call.right.tokens.push_back({TokenKind::Number, 2});
    EXPECT_EQ(evaluate(leftover).error, EvalErrorCode::LeftoverValues);

    // Deg needs a number before it.
    for (const auto& [equation, mode] : {std::pair{"Y=XDeg+1", GraphMode::Plane}, {"Z=XDeg+1", GraphMode::Space}}) {
        const EngineResult result = evaluate(requestFor(equation, mode));
        EXPECT_EQ(result.error, EvalErrorCode::Irreducible) << equation;
        EXPECT_TRUE(result.points.empty()) << equation;
    }
}

// The equation is not at fault, so the reply must not blame it.
TEST_F(Server, RefusesAnEvaluationOfMoreThanAMillionPoints) {
    for (const GraphMode mode : {GraphMode::Plane, GraphMode::Space}) {
        // X=X holds everywhere, so no part of the view drops out, and the finest accuracy with the
        // most extra rounds drives the number of points up.
        RemoteEvalRequest everywhere = requestFor("X=X", mode);
        everywhere.call.accuracy = kFinestAccuracy;
        everywhere.call.extraRounds = kMaxExtraRounds;
        expectRefusal(ask(everywhere), 503);
    }
}

struct ServerWithoutTime : Server {
    // With a limit of zero seconds, even a plain circle or sphere runs out of time.
    ServerWithoutTime() : Server({"--time-limit", "0"}) {}
};

TEST_F(ServerWithoutTime, RefusesAnEvaluationThatRunsOutOfTime) {
    for (const auto& [equation, mode] :
         {std::pair{"X^2+Y^2=9", GraphMode::Plane}, {"X^2+Y^2+Z^2=9", GraphMode::Space}}) {
        expectRefusal(ask(requestFor(equation, mode)), 503);
    }
}

TEST_F(Server, ShowsAnUploadUnderEveryNameAfterARestart) {
    std::string endless;
    // Each round adds three bytes, which grow to nine once escaped: "%CF%80%2B". The title comes
    // to 15,000 bytes, or 45,000 in the path.
    for (int i = 0; i < 5000; ++i) endless += "π+";
    // Pairs that are easily confused: "Y=X+1" and "Y=X 1" differ by a plus and a blank, and the
    // last two only in their final character, so no name may be cut short. Others hold characters
    // with a meaning in a path or query.
    const std::string equations[] = {
        "Y<=|X|+ιπι/2",        "Y=log[2]X!",           "Y=X+1", "Y=X 1",      "%2B?a#b&", "../../X",
        std::string(300, '1'), std::string(7900, '1'), endless, endless + "1"};
    for (const std::string& equation : equations) {
        ASSERT_EQ(upload(titleOf(equation), writeDocument({.equation = equation})).status, 200);
    }
    // All uploads come before the restart, so what is read afterwards must come from the disk. The
    // client keeps its address, so the server has to return on the same port.
    ASSERT_TRUE(server_.stop());
    server_.start();
    for (const std::string& equation : equations) {
        EXPECT_EQ(get(viewingPath(titleOf(equation))).body, writeDocument({.equation = equation}));
    }
}

TEST_F(Server, KeepsEightyThousandPointsWhole) {
    FullDocumentWriter writer({.mode = GraphMode::Function, .equation = "Y=sinX"}, "y'", 80'000);
    for (int i = 0; i < 80'000; ++i) writer.addPoint({i * 1e-4, std::sin(i * 1e-4)}, std::cos(i * 1e-4));
    const std::string document = std::move(writer).finish();
    ASSERT_EQ(upload(titleOf("Y=sinX"), document).status, 200);

    // Asks for compression and for three overlapping ranges; the answer must still be the whole
    // document, once and unpacked.
    const Response shown =
        get(viewingPath(titleOf("Y=sinX")), {{"Accept-Encoding", "br, gzip"}, {"Range", "bytes=0-,0-,0-"}});
    EXPECT_TRUE(shown.body == document);
    EXPECT_FALSE(shown.has_header("Content-Encoding"));
}

TEST_F(Server, HoldsAnUploadInLessThanFourTimesItsSize) {
#ifdef QUORBITANIX_SANITIZE
    GTEST_SKIP() << "the address sanitizer holds on to freed memory";
#endif
    const std::string document = writeDocument({.equation = std::string(16 << 20, '1')});
    // Taken before the upload, since a peak never falls: the difference is what the upload added.
    // For 16 MiB the growth must stay below about 64 MiB.
    const std::size_t idle = server_.peakMemory();
    ASSERT_EQ(upload(titleOf("Y=X"), document).status, 200);
    EXPECT_LT(server_.peakMemory() - idle, 4 * document.size());
}

TEST_F(Server, NeverReplacesADocument) {
    const std::string first = writeDocument({.accuracy = 1});
    EXPECT_EQ(upload(titleOf("Y=X"), first).status, 200);
    // Sending the same bytes again succeeds, so a client that missed the first answer may repeat
    // its upload. Different bytes under that name get 409 and leave the first document in place.
    EXPECT_EQ(upload(titleOf("Y=X"), first).status, 200);
    expectRefusal(upload(titleOf("Y=X"), writeDocument({.accuracy = 2})), 409);
    EXPECT_EQ(get(viewingPath(titleOf("Y=X"))).body, first);

    // The titles of the examples are taken from the start, although nobody uploaded them here.
    for (const SavedGraphEntry& example : exampleGraphs()) {
        expectRefusal(upload(example.title, first), 409);
        EXPECT_EQ(get(viewingPath(example.title)).body, example.data);
    }
}

TEST_F(Server, DoesNotAcknowledgeWhatItCouldNotWrite) {
    // Nothing has been uploaded yet, so the store is an empty folder, which remove can delete.
    fs::remove(server_.store());
    expectRefusal(upload(titleOf("Y=X"), emptyDocument()), 500);
}

TEST_F(Server, GivesABrowserNothingToRun) {
    // Well-formed XML under the right root, so it is stored as it came. The headers keep a browser
    // from running it: plain text, no guessing of another type, and a policy that loads nothing by
    // default.
    const std::string script = "<Quorbitanix><script xmlns='http://www.w3.org/1999/xhtml'>f()</script></Quorbitanix>";
    ASSERT_EQ(upload(titleOf("Y=X"), script).status, 200);
    const Response shown = get(viewingPath(titleOf("Y=X")));
    EXPECT_EQ(shown.get_header_value("Content-Type"), "text/plain; charset=utf-8");
    EXPECT_EQ(shown.get_header_value("X-Content-Type-Options"), "nosniff");
    EXPECT_TRUE(shown.get_header_value("Content-Security-Policy").starts_with("default-src 'none'"));
}

TEST_F(Server, HasTheTwoPages) {
    EXPECT_NE(get("/PolicyFile.html").body.find("<h1>Privacy Policy"), std::string::npos);
    EXPECT_NE(get("/PolicyUse.html").body.find("<h1>Terms of Use"), std::string::npos);
    EXPECT_EQ(get("/PolicyUse.html").get_header_value("Content-Type"), "text/html; charset=utf-8");
}

TEST_F(Server, RefusesBadInputInOneLine) {
    // An empty body, a broken escape, a missing field and a request that ends too soon.
    for (const char* body : {"", "lastName=%zz", "other=1", "lastName=1+2+3"}) {
        expectRefusal(post("/nodejs/node1.php", body), 400);
    }
    // In turn: no document, no title, an empty title, an unclosed root and a DOCTYPE.
    for (const char* body : {"exportedTitle=a", "exportedData=<Quorbitanix/>",
                             "exportedData=<Quorbitanix/>&exportedTitle=", "exportedData=<Quorbitanix>&exportedTitle=a",
                             "exportedData=<!DOCTYPE+a><Quorbitanix/>&exportedTitle=a"}) {
        expectRefusal(post("/testFolder/testAndroid/file_placer.php", body), 400);
    }
    expectRefusal(post(kUploadPath, "", "multipart/form-data; boundary=b"), 400);
    expectRefusal(post("/elsewhere", ""), 404);
    for (const char* path : {"/", "/testFolder/testAndroid/user/", "/testFolder/testAndroid/user/..%2Fkey.pem"}) {
        expectRefusal(get(path), 404);
    }
    // None of the refused uploads may leave anything on the disk.
    EXPECT_TRUE(fs::is_empty(server_.store()));
}

TEST_F(Server, RefusesAnOversizedBodyHoweverItComes) {
    // The pluses decode to blanks, which XML allows behind the root, so the size is the reason for
    // the refusal.
    const std::string body = "exportedTitle=a&exportedData=<Quorbitanix/>" + std::string(64 << 20, '+');
    expectRefusal(post(kUploadPath, body), 413);

    // Sent without a length in the header, so the server has to count the bytes as they arrive.
    const auto inChunks = [&](std::size_t, httplib::DataSink& sink) {
        sink.write(body.data(), body.size());
        sink.done();
        return true;
    };
    expectRefusal(responseOf(client_.Post(std::string(kUploadPath), inChunks, kFormType)), 413);

    // Equal characters shrink to very little, so the limit must hold for the unpacked body. This
    // comes last because it changes the client for later posts.
    client_.set_compress(true);
    expectRefusal(post(kUploadPath, body), 413);
}

// The real program, which says why it does not start and makes no store.
TEST_F(Server, ASecondOneDoesNotStartOnItsPortOrWithoutItsKeyAndMakesNothing) {
    const QTemporaryDir folder;
    const auto file = [&](const char* name) { return folder.filePath(name).toStdString(); };
    const std::string ownCertificate = server_.certificate();
    const std::string ownKey = server_.key();
    const std::string otherKey = file("other-key.pem");
    // Makes a valid key that does not belong to the certificate, so reading it works and only the
    // match fails. The openssl program must be installed.
    ASSERT_EQ(QProcess::execute("openssl", {"genpkey", "-algorithm", "EC", "-pkeyopt", "ec_paramgen_curve:P-256",
                                            "-out", QString::fromStdString(otherKey)}),
              0);
    const auto misfit = [&](const std::string& wrongKey) {
        return "cannot use the certificate " + ownCertificate + " with the key " + wrongKey;
    };
    // Port 0 lets the system choose, so the first four cases can fail only over their files. The
    // last has good files but asks for the address that the fixture's server already holds.
    const struct {
        std::string address;
        std::string certificate;
        std::string key;
        std::string complaint;
    } cases[] = {
        {"0", file("missing.pem"), ownKey, "cannot read " + file("missing.pem")},
        {"0", ownCertificate, file("missing.key"), "cannot read " + file("missing.key")},
        {"0", ownCertificate, ownCertificate, misfit(ownCertificate)},
        {"0", ownCertificate, otherKey, misfit(otherKey)},
        {server_.host(), ownCertificate, ownKey, "cannot listen on " + server_.host()},
    };
    for (const auto& [address, certificate, key, complaint] : cases) {
        const std::string store = file("store");
        const Ended run =
            runServer({"--listen", QString::fromStdString(address), "--cert", QString::fromStdString(certificate),
                       "--key", QString::fromStdString(key), "--store", QString::fromStdString(store)});
        EXPECT_EQ(run.status, 1) << complaint;
        EXPECT_EQ(run.errors, "quorbitanix-server: " + complaint + "\n");
        // The store may be created only once the certificate, the key and the port have proved
        // usable.
        EXPECT_FALSE(fs::exists(store)) << complaint;
        // Clears what a failed case left behind, so it cannot fail the next one too.
        fs::remove_all(store);
    }
}

TEST_F(Server, EndsCleanlyWhenStoppedAtOnce) {
    // Stops the server right after its start, when it has not yet answered a request. Each round
    // ends with a start, which leaves a server for TearDown.
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(server_.stop());
        server_.start();
    }
}

}  // namespace
}  // namespace qx
