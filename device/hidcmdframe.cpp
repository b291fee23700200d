/*
 * Builds the fixed 64-byte command report. The constructor clears it and sets the report id and
 * command, setters fill the arguments and payload, and toByteArray copies it out for the
 * transport.
 */
#include "hidcmdframe.h"

#include "hidinterfacerules.h"

#include <cstring>

HidCmdFrame::HidCmdFrame(unsigned char command)
{
    std::memset(m_bytes, 0, sizeof m_bytes);
    m_bytes[0] = DefaultReportId;
    m_bytes[1] = command;
}

void HidCmdFrame::setArguments(unsigned char first, unsigned char second, unsigned char third)
{
    m_bytes[2] = first;
    m_bytes[3] = second;
    m_bytes[4] = third;
}

bool HidCmdFrame::setPayload(const void *bytes, int size)
{
    // Refuses negative sizes, sizes over 58, and a null source with a non-zero size. A size of 0
    // succeeds and leaves the payload unchanged.
    if (size < 0 || size > PayloadCapacity || (size > 0 && !bytes))
        return false;
    if (size > 0)
        std::memcpy(m_bytes + PayloadOffset, bytes, size_t(size));
    return true;
}

QByteArray HidCmdFrame::toByteArray() const
{
    return QByteArray(reinterpret_cast<const char *>(m_bytes), Size);
}

// The id comes from HidInterfaceRules for the path; the frame's own byte 0 is not consulted.
unsigned char HidCmdFrame::reportIdFor(const QString &path)
{
    return HidInterfaceRules::reportId(path);
}
