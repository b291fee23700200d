#pragma once

#include "mainhidinterface.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QStringList>

// Collects what a transport emits from its own thread, delivered queued into the test's
// thread (a QSignalSpy would be filled from the transport thread while the test reads it).
class ReportLog : public QObject
{
    Q_OBJECT
public:
    struct Data
    {
        QByteArray report;
        int length;
        int threadIndex;
    };
    struct Serial
    {
        void *handle;
        QByteArray report;
        QString name;
    };

    // Make it before the transport's thread starts; it becomes the transport's child.
    explicit ReportLog(MainHidInterFace *hid)
        : QObject(hid)
    {
        connect(
            hid, &MainHidInterFace::sigHidDataArrived, this,
            [this](QByteArray r, int n, int i) {
                data.append({ r, n, i });
            },
            Qt::QueuedConnection);
        connect(
            hid, &MainHidInterFace::sigHidSnGetOver, this,
            [this](void *h, QByteArray r, QString name) {
                serial.append({ h, r, name });
            },
            Qt::QueuedConnection);
        connect(
            hid, &MainHidInterFace::sigHidWriteErrorInfo, this,
            [this](QString text) { writeErrors.append(text); }, Qt::QueuedConnection);
    }

    static ReportLog *of(MainHidInterFace *hid) { return hid->findChild<ReportLog *>(); }

    QList<Data> data;
    QList<Serial> serial;
    QStringList writeErrors;
};
