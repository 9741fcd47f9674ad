// One FTP session's round of commands on the loopback server, as the formed
// company download makes them: nine files fetched and deleted, the log sent
// beside them and into another folder. Each command takes milliseconds here;
// a wait of the network library before a step shows as whole seconds.
#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include "ftp_test_server.h"
#include "runtime/net/ftp.h"
#include "scratch.h"

namespace {

const char* const kFiles[] = {"COMPANY.EXP",  "SHARETYP.EXP", "MEMBERS.EXP", "MOVEMENT.EXP", "DIRECTOR.EXP",
                              "OTHERDIR.EXP", "MINUTES.EXP",  "MEMARTS.PDF", "CERTINC.PDF"};

void FtpSessionDownloadRound(benchmark::State& state) {
  testnet::Scratch dir;
  for (auto _ : state) {
    state.PauseTiming();
    std::map<std::string, std::string> tree = {{"/_LOGS/.keep", ""}};
    for (const char* f : kFiles) tree[std::string("/X99/ABC123/") + f] = std::string(4000, 'x');
    testnet::FtpTestServer server(tree);
    state.ResumeTiming();
    rt::net::FtpSession ftp({"127.0.0.1:" + std::to_string(server.port()), "client", "s3cret!", true});  // no TLS here
    std::string home;
    bool ok = ftp.currentDir(home) && ftp.changeDir("/X99/ABC123/");
    for (const char* f : kFiles) ok = ok && ftp.getFile(f, dir.path(f));
    for (const char* f : kFiles) ok = ok && ftp.deleteFile(f);
    ok = ok && ftp.putFile(dir.path("COMPANY.EXP"), "DOWNLOADED.CSV") && ftp.changeDir("/_LOGS/") &&
         ftp.putFile(dir.path("COMPANY.EXP"), "LOG.CSV");
    ftp.quit();
    if (!ok) state.SkipWithError(ftp.error().c_str());
  }
}
BENCHMARK(FtpSessionDownloadRound)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
