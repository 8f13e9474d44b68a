// Generates large statement files in a temporary folder and times the readers on them, with
// `grep -c '<STMTTRN>'` on the OFX file as the reference measured in the same run. Prints MB/s and
// transactions per second (wall and CPU time), the ratio to grep, how the OFX cost grows from
// 20,000 to 200,000 transactions, and the peak memory of each reader, measured in a fresh process.
#include "extrato/layouts/febrabanreader.h"
#include "extrato/layouts/txtreader.h"
#include "extrato/ofx/kzofxreader.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <tuple>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// POSIX leaves it to the program to declare this. It is handed to posix_spawnp so that the
// children get the same environment.
extern char** environ;

using namespace vorta::extrato;

namespace {

// Used for the in-process measurements and for the child processes alike.
constexpr int kRuns = 5;

// Deterministic pseudo-random numbers so that every run reads the same files.
struct Lcg {
    // Each generator function starts its own Lcg from this value and draws once per record. Record
    // k therefore has the same day, amount, sign and memo source in the OFX, Febraban and TXT
    // files.
    quint64 state = 42;
    quint32 next() {
        // Unsigned arithmetic wraps modulo 2^64, which the generator relies on. The shift by 33
        // keeps the upper 31 bits, so the result also fits a non-negative int.
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<quint32>(state >> 33);
    }
};

// memo() picks from this table and the next with % 10; both must keep at least ten entries.
const char* const kMemos[] = {
    "PIX RECEBIDO", "TARIFA BANCARIA",      "PAGTO BOLETO", "TED RECEBIDA",          "CHEQUE COMPENSADO",
    "IOF",          "RENDIMENTO APLICACAO", "SAQUE",        "TRANSFERENCIA ENVIADA", "LIQUIDACAO COBRANCA"};
const char* const kNames[] = {"JOAO DA SILVA",   "MARIA SOUZA",   "MERCADO BOM PRECO",  "CIA ENERGIA",
                              "ATACADO CENTRAL", "PADARIA TRIGO", "TRANSPORTADORA SUL", "FILIAL 02",
                              "CONTABILIDADE",   "POSTO ESTRELA"};

// Memos as banks write them: a fixed text, often followed by a name and a number.
QByteArray memo(quint32 r) {
    // Different bits of r choose the parts, and three of four values get a name and number. For r
    // = 512 the text is entry 2, the suffix test gives 1, and name and number are both 0: "PAGTO
    // BOLETO JOAO DA SILVA 0".
    QByteArray m = kMemos[(r >> 4) % 10];
    if ((r >> 9) % 4 != 0)
        m += QByteArray(" ") + kNames[(r >> 11) % 10] + ' ' + QByteArray::number((r >> 15) % 100000);
    return m;
}

// One tag per line, as banks write OFX 1.x.
QByteArray ofxFile(int transactions) {
    Lcg rnd;
    QByteArray out;
    // An estimate of 200 bytes per transaction, made to avoid growing and copying the buffer again
    // and again; a longer file still works.
    out.reserve(static_cast<qsizetype>(transactions) * 200 + 1024);
    out += "OFXHEADER:100\r\nDATA:OFXSGML\r\nVERSION:102\r\nSECURITY:NONE\r\nENCODING:USASCII\r\n"
           "CHARSET:1252\r\nCOMPRESSION:NONE\r\nOLDFILEUID:NONE\r\nNEWFILEUID:NONE\r\n\r\n<OFX>\r\n"
           "<BANKMSGSRSV1>\r\n<STMTTRNRS>\r\n<STMTRS>\r\n<CURDEF>BRL\r\n<BANKACCTFROM>\r\n<BANKID>001\r\n"
           "<ACCTID>56789-0\r\n<ACCTTYPE>CHECKING\r\n</BANKACCTFROM>\r\n<BANKTRANLIST>\r\n";
    for (int k = 0; k < transactions; ++k) {
        const quint32 r = rnd.next();
        const bool credit = r & 1;
        // Days stop at 28, so the date exists in any month. The amount runs from 1 to 500000 cents
        // and is never zero.
        const int day = 1 + static_cast<int>(r >> 8) % 28;
        const int cents = 1 + static_cast<int>(r >> 12) % 500000;
        out += "<STMTTRN>\r\n<TRNTYPE>";
        out += credit ? "CREDIT" : "DEBIT";
        // The day is padded to two digits: day 7 gives 20260107120000[-3:BRT].
        out += "\r\n<DTPOSTED>202601" + QByteArray::number(day).rightJustified(2, '0') + "120000[-3:BRT]\r\n";
        // Built from whole cents, without floating point. The cents are padded: 105 gives 1.05,
        // and a debit gets the minus sign in front.
        out += QByteArray("<TRNAMT>") + (credit ? "" : "-") + QByteArray::number(cents / 100) + '.' +
               QByteArray::number(cents % 100).rightJustified(2, '0') + "\r\n";
        // A different identifier for each transaction. The largest, with 200,000 transactions,
        // still fits an int.
        out += "<FITID>" + QByteArray::number(2026000000 + k) + "\r\n";
        // About one transaction in seven has a check number, so the reader meets records with and
        // without the tag.
        if (r % 7 == 0) out += "<CHECKNUM>" + QByteArray::number(r % 1000000).rightJustified(6, '0') + "\r\n";
        out += "<MEMO>" + memo(r) + "\r\n</STMTTRN>\r\n";
    }
    out += "</BANKTRANLIST>\r\n<LEDGERBAL>\r\n<BALAMT>1000.00\r\n<DTASOF>20260131\r\n</LEDGERBAL>\r\n"
           "</STMTRS>\r\n</STMTTRNRS>\r\n</BANKMSGSRSV1>\r\n</OFX>\r\n";
    return out;
}

// Builds one fixed-width record from spaces. Positions count from 1, as record layouts do, hence
// pos - 1: {4, "0001"} fills bytes 3 to 6 of the array. Each text overwrites as many bytes as it
// has, so the width holds as long as the field ends inside the line. The line end adds two bytes.
QByteArray fixedLine(int width, std::initializer_list<std::pair<int, QByteArray>> fields) {
    QByteArray line(width, ' ');
    for (const auto& [pos, text] : fields)
        line.replace(pos - 1, text.size(), text);
    return line + "\r\n";
}

// The amount in cents, zero-padded to 18 digits, by the same formula as in the OFX file.
QByteArray amount18(quint32 r) {
    return QByteArray::number(1 + (r >> 12) % 500000).rightJustified(18, '0');
}
// The same day as in the OFX file, from 01 to 28.
QByteArray day2(quint32 r) {
    return QByteArray::number(1 + (r >> 8) % 28).rightJustified(2, '0');
}

QByteArray febrabanFile(int records) {
    Lcg rnd;
    QByteArray out;
    // 240 columns and the line end make 242 bytes. The 4 are the two header and two trailer lines
    // around the records.
    out.reserve(static_cast<qsizetype>(records + 4) * 242);
    out += fixedLine(240, {{1, "341"}, {4, "0000"}, {8, "0"}});
    out += fixedLine(240, {{1, "341"}, {4, "0001"}, {8, "1"}, {151, "000000000001045033"}, {169, "C"}});
    for (int k = 0; k < records; ++k) {
        const quint32 r = rnd.next();
        // The fields must not overlap, since a later one would overwrite an earlier one. The memo
        // is cut to 21 characters because it starts at 181 and the document number at 202.
        out += fixedLine(240, {{1, "341"},
                               {4, "0001"},
                               {8, "3"},
                               {14, "E"},
                               {53, "00912"},
                               {59, "000000045678"},
                               {71, "9"},
                               {143, day2(r) + "012026"},
                               {151, amount18(r)},
                               {169, (r & 1) ? "C" : "D"},
                               {177, "0105"},
                               {181, memo(r).left(21)},
                               {202, QByteArray::number(k).rightJustified(15, '0')}});
    }
    out += fixedLine(
        240, {{1, "341"}, {4, "0001"}, {8, "5"}, {177, "000000000000000001"}, {195, "000000000000000002"}});
    // The file trailer counts every record.
    out += fixedLine(
        240,
        {{1, "341"}, {4, "9999"}, {8, "9"}, {24, QByteArray::number(records + 4).rightJustified(6, '0')}});
    return out;
}

QByteArray txtFile(int records) {
    Lcg rnd;
    QByteArray out;
    // 200 columns and the line end, for the records and the one header line.
    out.reserve(static_cast<qsizetype>(records + 1) * 202);
    out += fixedLine(200, {{1, "1"}, {87, "000000000000731250"}, {105, "C"}});
    for (int k = 0; k < records; ++k) {
        const quint32 r = rnd.next();
        // The memo is cut to 25 characters, as it starts at 50 and the next field at 75. That
        // field has six digits, so k is taken modulo 1,000,000. The date is day, month and
        // two-digit year: day 7 gives 070126. The code at 43 follows the bit that makes a credit
        // in the OFX file.
        out += fixedLine(200, {{1, "2"},
                               {18, "234"},
                               {21, "5"},
                               {22, "0000000000000056789"},
                               {41, "0"},
                               {43, (r & 1) ? "205" : "101"},
                               {50, memo(r).left(25)},
                               {75, QByteArray::number(k % 1000000).rightJustified(6, '0')},
                               {81, day2(r) + "0126"},
                               {87, amount18(r)},
                               {192, "001"},
                               {195, "000000"}});
    }
    return out;
}

// A short write counts as a failure too, since a cut file would falsify the sizes and rates
// computed later. There is nothing to measure without the file, so the program ends.
void writeFile(const QString& path, const QByteArray& data) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
}

double seconds(const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
}

// User plus system time of this process with all its threads. Children are not included; spawn and
// spawnTool take their times from wait4.
double cpuOfSelf() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return seconds(u.ru_utime) + seconds(u.ru_stime);
}

struct Cost {
    // Starts far above any real time, so the first std::min replaces it.
    double wall = 1e30;
    double cpu = 1e30;
};

// The first run and the best of kRuns. run returns the CPU it used, or a negative number to have
// this process's own CPU time taken.
struct Runs {
    Cost first;
    Cost best;
};

// The minima of wall and CPU time are taken separately and may come from different runs. The first
// run is kept apart, as it may include costs that later ones no longer have.
Runs measure(const std::function<double()>& run) {
    Runs r;
    for (int k = 0; k < kRuns; ++k) {
        const double c0 = cpuOfSelf();
        const auto t0 = std::chrono::steady_clock::now();
        double cpu = run();
        const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - t0;
        // A negative result asks for the CPU time of this process, taken as a difference because
        // getrusage counts from the start of the process.
        if (cpu < 0) cpu = cpuOfSelf() - c0;
        if (k == 0) r.first = {wall.count(), cpu};
        r.best.wall = std::min(r.best.wall, wall.count());
        r.best.cpu = std::min(r.best.cpu, cpu);
    }
    return r;
}

// Runs a program with its output thrown away; gives the CPU time the kernel counted for it.
double spawn(std::vector<QByteArray> args, QByteArray* output = nullptr) {
    std::vector<char*> argv;
    // argv points into the buffers of args. The vector is this function's own copy, so the
    // pointers stay good until the program has started. The null pointer after them marks the end
    // of the list.
    for (QByteArray& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    int pipeFd[2];
    if (pipe(pipeFd) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // In the child, standard output becomes the write end of the pipe, and the read end, which it
    // has no use for, is closed.
    posix_spawn_file_actions_adddup2(&actions, pipeFd[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFd[0]);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must close its write end before reading: read() reports the end of the data only
    // once no process holds the pipe open for writing, and the loop would otherwise never finish.
    close(pipeFd[1]);
    QByteArray text;
    char buf[4096];
    // The pipe is emptied before waiting. A child that fills it blocks until somebody reads, and
    // waiting first could then last forever.
    for (ssize_t n; (n = read(pipeFd[0], buf, sizeof buf)) > 0;)
        text.append(buf, n);
    close(pipeFd[0]);
    // posix_spawnp returns the error number itself. The test comes after both ends are closed, so
    // a program that could not start leaves no descriptors open, and there is no child to wait
    // for.
    if (rc != 0) return -1;
    int status = 0;
    rusage u{};
    // wait4 collects the child and gives the usage of that child, where RUSAGE_CHILDREN would add
    // up all the children waited for so far.
    wait4(pid, &status, 0, &u);
    if (output) *output = text;
    return seconds(u.ru_utime) + seconds(u.ru_stime);
}

// A run of vorta-extrato read with its JSON thrown away: CPU and wall time, and its peak memory.
struct ToolRun {
    Cost cost;
    // In bytes.
    double peak = 0;
};

ToolRun spawnTool(std::vector<QByteArray> args) {
    std::vector<char*> argv;
    for (QByteArray& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Writing to /dev/null needs no reader, so the wall time holds no waiting for this process to
    // empty a pipe.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    // The wall time runs from before the start until the child has been collected, so it includes
    // loading the program and its exit.
    const auto t0 = std::chrono::steady_clock::now();
    const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ToolRun r;
    if (rc != 0) return r;
    int status = 0;
    rusage u{};
    wait4(pid, &status, 0, &u);
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - t0;
    // A tool that stops early would look fast. Ending here prints no numbers, and toolRuns,
    // finding fewer than three fields, stops the benchmark as well.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed\n", args[0].constData());
        std::exit(1);
    }
    r.cost = {wall.count(), seconds(u.ru_utime) + seconds(u.ru_stime)};
    // Linux gives ru_maxrss in units of 1024 bytes.
    r.peak = static_cast<double>(u.ru_maxrss) * 1024;
    return r;
}

// Child mode: runs the tool once and prints its CPU and wall time and its peak memory. The tool is
// started from this small fresh process rather than from the benchmark itself: the kernel counts
// the memory of the process a program is started from in that program's peak.
int toolChild(int argc, char** argv) {
    // main has already dropped this program's name and --tool, so the first argument is the
    // program to run.
    std::vector<QByteArray> args;
    for (int i = 0; i < argc; ++i)
        args.emplace_back(argv[i]);
    const ToolRun r = spawnTool(args);
    // Three fields in the order CPU, wall, peak. toolRuns reads them by position, so both must
    // change together.
    std::printf("%.6f %.6f %.0f\n", r.cost.cpu, r.cost.wall, r.peak);
    return 0;
}

QByteArray self; // this program, for its child modes

ToolRun toolRuns(const char* layout, const QString& path) {
    // Keeps the lowest times but the highest peak: noise from the machine only adds time, while
    // for memory the worst case is what counts.
    ToolRun best;
    best.cost = {1e9, 1e9};
    for (int k = 0; k < kRuns; ++k) {
        QByteArray out;
        // Everything after --tool is the command line that the child passes on, beginning with the
        // tool's path.
        if (spawn({self, "--tool", VORTA_EXTRATO, "read", path.toLocal8Bit(), "--layout", layout}, &out) <
            0) {
            std::fprintf(stderr, "cannot run %s\n", self.constData());
            std::exit(1);
        }
        // The line ends with a newline, which trimmed() removes before the split.
        const QList<QByteArray> f = out.trimmed().split(' ');
        if (f.size() != 3) {
            std::fprintf(stderr, "unexpected output: %s\n", out.constData());
            std::exit(1);
        }
        ToolRun r;
        // The fields are swapped here because Cost holds the wall time first and the child prints
        // the CPU time first.
        r.cost = {f[1].toDouble(), f[0].toDouble()};
        r.peak = f[2].toDouble();
        best.cost.wall = std::min(best.cost.wall, r.cost.wall);
        best.cost.cpu = std::min(best.cost.cpu, r.cost.cpu);
        best.peak = std::max(best.peak, r.peak);
    }
    return best;
}

// Finds the line that starts with key and returns its number in kB, or -1 if the file or the key
// is not there. A line "VmRSS:   5120 kB" is cut after the key, trimmed to "5120 kB" and split,
// giving 5120. The key must include the colon.
long statusKb(const char* key) {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : f.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(static_cast<qsizetype>(std::strlen(key))).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// Returns the number of items read, which the report uses for its rates. Any kind other than ofx
// and febraban is read as TXT.
qsizetype readWith(const QByteArray& kind, const QString& path) {
    if (kind == "ofx") {
        TKZOFXReader reader;
        reader.setOFXFile(path);
        reader.Process(QString(), 0);
        return reader.Count();
    }
    if (kind == "febraban")
        return static_cast<qsizetype>(leArquivoFebraban(path, VarianteFebraban::Generico).movimentos.size());
    return static_cast<qsizetype>(leArquivoTxt(path).movimentos.size());
}

// Child mode: one read in a fresh process, as an import does it. Prints the CPU and wall time of
// the read, the number of items, and how far the resident memory rose.
int readChild(const QByteArray& kind, const QString& path) {
    // Resident memory before the read. VmHWM, read at the end, is the highest value since the
    // process started, so the difference shows how far the read raised it. A process that had
    // already read a file would carry the older peak, hence the fresh one.
    const long before = statusKb("VmRSS:");
    const double c0 = cpuOfSelf();
    const auto t0 = std::chrono::steady_clock::now();
    const qsizetype items = readWith(kind, path);
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - t0;
    const double cpu = cpuOfSelf() - c0;
    const long peak = statusKb("VmHWM:");
    // Four fields, read by position in readerRuns; the memory is turned from kB into bytes here.
    std::printf("%.6f %.6f %lld %ld\n", cpu, wall.count(), static_cast<long long>(items),
                (peak - before) * 1024);
    return 0;
}

// MB means 1,000,000 bytes. The transaction rate is taken from the CPU time, not the wall time.
void row(const char* what, double bytes, qsizetype items, const Cost& c) {
    std::printf("%-36s %7.1f MB  wall %7.3f s %8.1f MB/s  cpu %7.3f s %8.1f MB/s %10.0f trans/s\n", what,
                bytes / 1e6, c.wall, bytes / 1e6 / c.wall, c.cpu, bytes / 1e6 / c.cpu,
                static_cast<double>(items) / c.cpu);
}

// One reader over one file: best of kRuns fresh processes, and its peak memory.
struct ReaderRuns {
    Cost best;
    qsizetype items = 0;
    double peak = 0;
};

ReaderRuns readerRuns(const QByteArray& self, const char* kind, const QString& path) {
    ReaderRuns r;
    for (int k = 0; k < kRuns; ++k) {
        QByteArray out;
        // Gives the child exactly four arguments with its own name, which is what main tests for
        // before it enters the read mode.
        if (spawn({self, "--read", kind, path.toLocal8Bit()}, &out) < 0) {
            std::fprintf(stderr, "cannot run %s\n", self.constData());
            std::exit(1);
        }
        const QList<QByteArray> f = out.trimmed().split(' ');
        if (f.size() != 4) {
            std::fprintf(stderr, "unexpected output: %s\n", out.constData());
            std::exit(1);
        }
        r.best.cpu = std::min(r.best.cpu, f[0].toDouble());
        r.best.wall = std::min(r.best.wall, f[1].toDouble());
        // The same file gives the same count in each run, so the last one is kept.
        r.items = f[2].toLongLong();
        r.peak = std::max(r.peak, f[3].toDouble());
    }
    return r;
}

} // namespace

int main(int argc, char** argv) {
    // The child modes come before anything else, so that a child does its one task without
    // generating files of its own or starting further children.
    if (argc == 4 && std::strcmp(argv[1], "--read") == 0)
        return readChild(argv[2], QString::fromLocal8Bit(argv[3]));
    if (argc > 2 && std::strcmp(argv[1], "--tool") == 0) return toolChild(argc - 2, argv + 2);

    QTemporaryDir dir;
    if (!dir.isValid()) return 1;
    const QString ofxSmall = dir.filePath(QStringLiteral("20k.ofx"));
    const QString ofxLarge = dir.filePath(QStringLiteral("200k.ofx"));
    const QString feb = dir.filePath(QStringLiteral("200k.ret"));
    const QString txt = dir.filePath(QStringLiteral("200k.txt"));
    // The two OFX sizes differ by a factor of ten, so a reader of linear cost should take about
    // ten times as long on the larger one.
    writeFile(ofxSmall, ofxFile(20000));
    writeFile(ofxLarge, ofxFile(200000));
    writeFile(feb, febrabanFile(200000));
    writeFile(txt, txtFile(200000));
    const auto size = [](const QString& p) { return static_cast<double>(QFileInfo(p).size()); };
    // Made absolute because posix_spawnp searches the PATH for a name without a slash, and would
    // not look for it in the current folder.
    self = QFileInfo(QString::fromLocal8Bit(argv[0])).absoluteFilePath().toLocal8Bit();

    const ReaderRuns small = readerRuns(self, "ofx", ofxSmall);
    const ReaderRuns large = readerRuns(self, "ofx", ofxLarge);
    QByteArray grepOut;
    const Runs grep = measure([&] {
        // The count that grep prints is kept in grepOut and serves below as the number of items of
        // its row. The CPU time returned is that of grep, not of this process.
        return spawn({"grep", "-c", "<STMTTRN>", ofxLarge.toLocal8Bit()}, &grepOut);
    });
    const ReaderRuns febRuns = readerRuns(self, "febraban", feb);
    const ReaderRuns txtRuns = readerRuns(self, "txt", txt);
    // The same OFX read repeated in one process, where freed memory is handed back to the reader.
    const Runs warm = measure([&] {
        readWith("ofx", ofxLarge);
        // Negative, so that measure takes the CPU time of this process, where the read happens.
        return -1.0;
    });

    std::printf("best of %d; each reader run is one read in a fresh process; cpu is user + system time\n",
                kRuns);
    row("OFX, 20,000 transactions", size(ofxSmall), small.items, small.best);
    row("OFX, 200,000 transactions", size(ofxLarge), large.items, large.best);
    row("grep -c '<STMTTRN>', 200,000", size(ofxLarge), grepOut.trimmed().toLongLong(), grep.best);
    row("Febraban 240, 200,000 records", size(feb), febRuns.items, febRuns.best);
    row("TXT 200, 200,000 records", size(txt), txtRuns.items, txtRuns.best);
    row("OFX, 200,000, repeated in-process", size(ofxLarge), large.items, warm.best);
    const ToolRun ofxTool = toolRuns("ofx", ofxLarge);
    const ToolRun febTool = toolRuns("febraban", feb);
    const ToolRun txtTool = toolRuns("txt", txt);
    row("read --format json, OFX 200,000", size(ofxLarge), large.items, ofxTool.cost);
    row("read --format json, Febraban 200,000", size(feb), febRuns.items, febTool.cost);
    row("read --format json, TXT 200,000", size(txt), txtRuns.items, txtTool.cost);
    // Both sides read the same file, so the ratio shows what the tool adds to the bare reader:
    // starting the process, and building and writing the JSON. The tool's peak is that of its
    // whole process, while a reader's is the rise during the read.
    for (const auto& [what, reader, tool, path] :
         {std::tuple{"OFX", large, ofxTool, ofxLarge}, std::tuple{"Febraban 240", febRuns, febTool, feb},
          std::tuple{"TXT 200", txtRuns, txtTool, txt}})
        std::printf("read --format json / reader, %-13s cpu %6.2f   wall %6.2f   (target at most 2); "
                    "peak %7.1f MB = %.2f times the file (target under 2)\n",
                    what, tool.cost.cpu / reader.best.cpu, tool.cost.wall / reader.best.wall, tool.peak / 1e6,
                    tool.peak / size(path));
    // A hostile file: one memo line of 100 MB.
    const QString hostil = dir.filePath(QStringLiteral("memo100.ofx"));
    {
        QByteArray f = ofxFile(3);
        // The 6 is the length of "<MEMO>", so the filler goes in right after the tag of the first
        // transaction, in front of its own text.
        const qsizetype at = f.indexOf("<MEMO>") + 6;
        // 100 << 20 is 104,857,600 bytes. The rest of the file has just three transactions, so
        // nearly all the cost comes from this one line.
        f.insert(at, QByteArray(100 << 20, 'X'));
        writeFile(hostil, f);
    }
    const ReaderRuns hostilReader = readerRuns(self, "ofx", hostil);
    const ToolRun hostilTool = toolRuns("ofx", hostil);
    std::printf("one 100 MB memo line: reader peak %7.1f MB = %.2f times the file; read --format json peak "
                "%7.1f MB = %.2f times (target a few times)\n",
                hostilReader.peak / 1e6, hostilReader.peak / size(hostil), hostilTool.peak / 1e6,
                hostilTool.peak / size(hostil));
    std::printf("OFX reader / grep:     cpu %6.2f   wall %6.2f   (target at most 10)\n",
                large.best.cpu / grep.best.cpu, large.best.wall / grep.best.wall);
    // Ten times the transactions would give 10 at strictly linear cost; the target of 12 leaves
    // some room, while quadratic cost would come near 100.
    std::printf("OFX 200,000 / 20,000:  cpu %6.2f   wall %6.2f   (target at most 12)\n",
                large.best.cpu / small.best.cpu, large.best.wall / small.best.wall);
    for (const auto& [what, r, path] :
         {std::tuple{"OFX", large, ofxLarge}, std::tuple{"Febraban 240", febRuns, feb},
          std::tuple{"TXT 200", txtRuns, txt}})
        std::printf("peak memory, %-13s %7.1f MB = %.2f times the file (target under 4)\n", what,
                    r.peak / 1e6, r.peak / size(path));
    return 0;
}
