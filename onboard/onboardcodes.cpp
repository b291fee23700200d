/*
 * Forwards each lookup unchanged to MouseKeyData, so onboard and mouse key data decode a Value the
 * same way.
 */
#include "onboardcodes.h"

namespace OnboardCodes {

Combination combinationCodes(const CustomKeyInfo &info)
{
    return MouseKeyData::combinationCodes(info);
}

int mouseCode(const CustomKeyInfo &info)
{
    return MouseKeyData::mouseCode(info);
}

bool isWheelValue(const CustomKeyInfo &info)
{
    return MouseKeyData::isWheelValue(info);
}

int multimediaCode(const CustomKeyInfo &info)
{
    return MouseKeyData::multimediaCode(info);
}

} // namespace OnboardCodes
