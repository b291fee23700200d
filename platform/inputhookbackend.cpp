#include "inputhookbackend.h"

#include "x11eventtranslator.h"
#include "x11recordsession.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <memory>

namespace {

// The hooks of an X11 desktop: RECORD observes every key and pointer event of the
// display; the data connection's socket is watched on the GUI thread, so the handlers
// run there, as hook procedures do. RECORD cannot keep an event from other
// applications, so Swallow answers have no effect here.
class X11InputHookBackend final : public InputHookBackend
{
public:
    ~X11InputHookBackend() override { closeSession(); }

    bool installKeyboard(KeyHandler handler) override
    {
        if (!openSession())
            return false;
        m_translator.keyHandler = [handler](const InputKeyEvent &event) {
            handler(event);
            return HookAnswer::Pass;
        };
        return true;
    }

    bool installMouse(MouseHandler handler) override
    {
        if (!openSession())
            return false;
        m_translator.mouseHandler = std::move(handler);
        return true;
    }

    void uninstallKeyboard() override
    {
        m_translator.keyHandler = nullptr;
        closeIfUnused();
    }

    void uninstallMouse() override
    {
        m_translator.mouseHandler = nullptr;
        closeIfUnused();
    }

    QString errorText() const override { return m_error; }
    long errorCode() const override { return m_error.isEmpty() ? 0 : 1; }

private:
    static void onEvent(void *closure, const X11RecordSession::Event &event)
    {
        auto *self = static_cast<X11InputHookBackend *>(closure);
        self->m_translator.feed(
            event.type, event.detail, quint32(event.time), event.rootX, event.rootY);
    }

    bool openSession()
    {
        if (m_session.isOpen()) {
            m_error.clear();
            return true;
        }
        std::string error;
        if (!m_session.open(&X11InputHookBackend::onEvent, this, &error)) {
            m_error = QString::fromStdString(error);
            return false;
        }
        m_error.clear();
        m_translator.reset();
        m_notifier = std::make_unique<QSocketNotifier>(m_session.fd(), QSocketNotifier::Read);
        QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] { process(); });
        m_releaseTimer = std::make_unique<QTimer>();
        m_releaseTimer->setSingleShot(true);
        // A release is held back this long to learn whether an auto-repeat press follows.
        m_releaseTimer->setInterval(20);
        QObject::connect(
            m_releaseTimer.get(), &QTimer::timeout, [this] { m_translator.flushPending(); });
        if (auto *app = QCoreApplication::instance()) {
            m_quitConnection = QObject::connect(app, &QCoreApplication::aboutToQuit, [this] {
                m_translator.keyHandler = nullptr;
                m_translator.mouseHandler = nullptr;
                closeSession();
            });
        }
        // Replies may already sit in the connection's buffer.
        process();
        return true;
    }

    void process()
    {
        m_session.process();
        if (m_translator.hasPending() && m_releaseTimer)
            m_releaseTimer->start();
    }

    void closeIfUnused()
    {
        if (!m_translator.keyHandler && !m_translator.mouseHandler)
            closeSession();
    }

    void closeSession()
    {
        QObject::disconnect(m_quitConnection);
        m_releaseTimer.reset();
        m_notifier.reset();
        m_session.close();
        m_translator.reset();
    }

    X11RecordSession m_session;
    X11EventTranslator m_translator;
    std::unique_ptr<QSocketNotifier> m_notifier;
    std::unique_ptr<QTimer> m_releaseTimer;
    QMetaObject::Connection m_quitConnection;
    QString m_error;
};

InputHookBackend *g_current = nullptr;

InputHookBackend &realBackend()
{
    static X11InputHookBackend backend;
    return backend;
}

} // namespace

InputHookBackend &InputHookBackend::instance()
{
    return g_current ? *g_current : realBackend();
}

void InputHookBackend::setInstance(InputHookBackend *backend)
{
    g_current = backend;
}
