// Key records in a full profile file: what one key press, one key assignment and one
// refresh of the key labels cost.
#include "profilefixture.h"
#include "xmlinterface.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// The file is built once and shared by all benchmarks.
const QByteArray &profileFile()
{
    static QTemporaryDir dir;
    static const QByteArray path = [] {
        const QByteArray p = QFile::encodeName(dir.filePath("quorexProFile.xml"));
        profilefixture::buildFullProfileFile(p);
        return p;
    }();
    return path;
}

void BM_ReadKeyRecord(benchmark::State &state)
{
    xmlInterface xml;
    const QByteArray &path = profileFile();
    for (auto _ : state) {
        CustomKeyInfo info;
        xml.readKeyRecord(path, "5", "50", &info);
        benchmark::DoNotOptimize(info);
    }
    state.counters["file_kB"] = QFile(QFile::decodeName(path)).size() / 1024.0;
}
BENCHMARK(BM_ReadKeyRecord)->Unit(benchmark::kMillisecond);

// A key page saves an assignment by removing the key's record and adding the new one.
void BM_WriteKeyRecord(benchmark::State &state)
{
    xmlInterface xml;
    const QByteArray &path = profileFile();
    for (auto _ : state) {
        xml.removeKeyRecord(path, "5", "50");
        xml.addKeyRecord(path, "5", "50", "Key50", "0", "1", "0", "51");
    }
}
BENCHMARK(BM_WriteKeyRecord)->Unit(benchmark::kMillisecond);

// The device page refreshes its key labels with one read per key of the profile.
void BM_ReadAllKeyRecordsOneByOne(benchmark::State &state)
{
    xmlInterface xml;
    const QByteArray &path = profileFile();
    for (auto _ : state) {
        QStringList codes;
        xml.listKeyCodes(path, "5", codes);
        for (const QString &code : codes) {
            CustomKeyInfo info;
            xml.readKeyRecord(path, "5", code.toLatin1(), &info);
            benchmark::DoNotOptimize(info);
        }
        state.counters["records"] = codes.size();
    }
}
BENCHMARK(BM_ReadAllKeyRecordsOneByOne)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
