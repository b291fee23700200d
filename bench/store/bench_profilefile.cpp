// Key records in a full profile file: what one key press, one key assignment and one
// refresh of the key labels cost.
#include "profilefixture.h"
#include "xmldocumentcache.h"
#include "xmlfile.h"
#include "xmlinterface.h"
#include "xmlsavebatch.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include <algorithm>

#include <malloc.h>

#include "processmemory.h"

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

// A profile file of `configs` profiles as the program makes a new one (light zones,
// default function settings) with 64 keys assigned: 7,216 of them make about 50 MB.
const QByteArray &newProfilesFile(int configs)
{
    static QTemporaryDir dir;
    static QMap<int, QByteArray> paths;
    if (!paths.contains(configs)) {
        const QByteArray p
            = QFile::encodeName(dir.filePath(QString::number(configs) + "-quorexProFile.xml"));
        profilefixture::buildNewProfilesFile(p, configs);
        paths.insert(configs, p);
    }
    return paths[configs];
}

// The same file with a stray text before its root's end tag, as a damaged file may have:
// the slice-at-a-time parse finds it only at the end and the file is parsed whole again.
// Kept beside it as it is, so that each run starts from the damaged file (the save of a
// run writes the file anew).
const QByteArray &damagedProfilesFile(int configs)
{
    static QTemporaryDir dir;
    static QMap<int, QByteArray> paths;
    if (!paths.contains(configs)) {
        QFile sound(QFile::decodeName(newProfilesFile(configs)));
        QByteArray bytes;
        if (sound.open(QIODevice::ReadOnly))
            bytes = sound.readAll();
        bytes.insert(bytes.lastIndexOf("</"), "stray text\r\n");
        const QByteArray p = QFile::encodeName(
            dir.filePath(QString::number(configs) + "-damaged-quorexProFile.xml"));
        QFile kept(QFile::decodeName(p + ".kept"));
        if (kept.open(QIODevice::WriteOnly))
            kept.write(bytes);
        paths.insert(configs, p);
    }
    const QByteArray &p = paths[configs];
    QFile::remove(QFile::decodeName(p));
    QFile::copy(QFile::decodeName(p + ".kept"), QFile::decodeName(p));
    return p;
}

// Starts the peak (VmHWM) afresh from the resident memory of now.
void resetPeak()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

// What the device page does with a profile file when a device loads (which profile, the
// list, the profile's header, lights, keys and key locks), then one change saved: the
// time, and the memory it takes above what the process held before, against the file's
// size (and the process's peak). The second argument 1: the damaged file of
// damagedProfilesFile.
void BM_LoadLargeProfileFile(benchmark::State &state)
{
    xmlInterface xml;
    const bool damaged = state.range(1) != 0;
    const QByteArray path
        = damaged ? damagedProfilesFile(int(state.range(0))) : newProfilesFile(int(state.range(0)));
    const double fileMB = QFile(QFile::decodeName(path)).size() / 1048576.0;
    double peakAbove = 0;
    double peak = 0;
    for (auto _ : state) {
        XmlDocumentCache::clear();
        state.PauseTiming();
        if (damaged)
            damagedProfilesFile(int(state.range(0)));
        // What earlier work freed goes back to the system first: it would hide the peak.
        malloc_trim(0);
        const double before = statusMegabytes("VmRSS:");
        resetPeak();
        state.ResumeTiming();
        int index = 0;
        bool fellBack = false;
        xml.findUsableProfile(path, &index, &fellBack);
        const QByteArray key = QByteArray::number(index);
        IndexNameList list;
        xml.listProfileConfigs(path, list);
        ProfileInfo info;
        xml.readProfileInfo(path, key, &info);
        colorInfoData light;
        for (int effect = 0; effect < 8; ++effect)
            xml.readLightItem(path, key, 0, effect, &light);
        QStringList codes;
        xml.listKeyCodes(path, key, codes);
        FunctionSettingInfo setting;
        xml.readFunctionSetting(path, key, &setting);
        xml.writeProfileInfo(path, key, nullptr, "Renamed", "", "");
        state.PauseTiming();
        peak = std::max(peak, statusMegabytes("VmHWM:"));
        peakAbove = std::max(peakAbove, statusMegabytes("VmHWM:") - before);
        state.ResumeTiming();
    }
    XmlDocumentCache::clear();
    state.counters["file_MB"] = fileMB;
    state.counters["peak_MB"] = peak;
    state.counters["peak_above_MB"] = peakAbove;
    state.counters["peak_per_file_size"] = peakAbove / fileMB;
}
BENCHMARK(BM_LoadLargeProfileFile)
    ->Unit(benchmark::kMillisecond)
    ->ArgNames({ "configs", "damaged" })
    ->Args({ 72, 0 })
    ->Args({ 7216, 0 })
    ->Args({ 7216, 1 })
    ->Iterations(3);

} // namespace

BENCHMARK_MAIN();
