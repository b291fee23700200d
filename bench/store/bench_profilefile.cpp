// Key records in a full profile file: what one key press, one key assignment and one
// refresh of the key labels cost.
#include "profilefixture.h"
#include "xmlinterface.h"
#include "xmlsavebatch.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// The files are built once per profile count and shared by all benchmarks.
const QByteArray &profileFile(int profiles)
{
    static QTemporaryDir dir;
    static QMap<int, QByteArray> paths;
    if (!paths.contains(profiles)) {
        QDir().mkpath(dir.filePath(QString::number(profiles)));
        const QByteArray p
            = QFile::encodeName(dir.filePath(QString::number(profiles) + "/quorexProFile.xml"));
        profilefixture::buildFullProfileFile(p, profiles);
        paths.insert(profiles, p);
    }
    return paths[profiles];
}

// A profile in the middle of the file.
QByteArray middleProfile(int profiles)
{
    return QByteArray::number((profiles + 1) / 2);
}

void BM_ReadKeyRecord(benchmark::State &state)
{
    xmlInterface xml;
    const QByteArray &path = profileFile(int(state.range(0)));
    const QByteArray profile = middleProfile(int(state.range(0)));
    for (auto _ : state) {
        CustomKeyInfo info;
        xml.readKeyRecord(path, profile, "50", &info);
        benchmark::DoNotOptimize(info);
    }
    state.counters["file_kB"] = QFile(QFile::decodeName(path)).size() / 1024.0;
}
BENCHMARK(BM_ReadKeyRecord)->Unit(benchmark::kMillisecond)->Arg(1)->Arg(10)->Arg(50);

// A key page saves an assignment by removing the key's record and adding the new one: one
// user action, one save batch.
void BM_WriteKeyRecord(benchmark::State &state)
{
    xmlInterface xml;
    const QByteArray &path = profileFile(int(state.range(0)));
    const QByteArray profile = middleProfile(int(state.range(0)));
    FileWriteCounter writes(path);
    writes.take();
    for (auto _ : state) {
        XmlSaveBatch action;
        xml.removeKeyRecord(path, profile, "50");
        xml.addKeyRecord(path, profile, "50", "Key50", "0", "1", "0", "51");
    }
    state.counters["file_kB"] = QFile(QFile::decodeName(path)).size() / 1024.0;
    state.counters["writes_per_action"] = double(writes.take()) / double(state.iterations());
}
BENCHMARK(BM_WriteKeyRecord)->Unit(benchmark::kMillisecond)->Arg(1)->Arg(10)->Arg(50);

// The device page refreshes its key labels with one read per key of the profile.
void BM_ReadAllKeyRecordsOneByOne(benchmark::State &state)
{
    xmlInterface xml;
    const QByteArray &path = profileFile(int(state.range(0)));
    const QByteArray profile = middleProfile(int(state.range(0)));
    for (auto _ : state) {
        QStringList codes;
        xml.listKeyCodes(path, profile, codes);
        for (const QString &code : codes) {
            CustomKeyInfo info;
            xml.readKeyRecord(path, profile, code.toLatin1(), &info);
            benchmark::DoNotOptimize(info);
        }
        state.counters["records"] = codes.size();
    }
}
BENCHMARK(BM_ReadAllKeyRecordsOneByOne)->Unit(benchmark::kMillisecond)->Arg(1)->Arg(10)->Arg(50);

} // namespace

BENCHMARK_MAIN();
