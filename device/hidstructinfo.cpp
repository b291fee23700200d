/*
 * Copies text into a fixed-width char field, zero-filling it first so the copy always stays
 * terminated.
 */
#include "hidstructinfo.h"

#include <QByteArray>

#include <cstring>

void HidTextField::copy(char *field, int width, const QByteArray &text)
{
    if (width <= 0)
        return;
    std::memset(field, 0, size_t(width));
    std::memcpy(field, text.constData(), size_t(qMin(text.size(), width - 1)));
}
