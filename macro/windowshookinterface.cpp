#include "windowshookinterface.h"

namespace {
WindowsHookInterface *g_receiver = nullptr;
}

WindowsHookInterface::WindowsHookInterface(QObject *parent)
    : QObject(parent)
{
    g_receiver = this;
}

WindowsHookInterface::~WindowsHookInterface()
{
    if (g_receiver == this)
        g_receiver = nullptr;
}

WindowsHookInterface *WindowsHookInterface::receiver()
{
    return g_receiver;
}
