#include "fftrealwrapper.h"

#include <kiss_fftr.h>

#include <vector>

struct FFTRealWrapper::Private
{
    kiss_fftr_cfg config = kiss_fftr_alloc(Points, 0, nullptr, nullptr);
    std::vector<kiss_fft_cpx> bins = std::vector<kiss_fft_cpx>(Points / 2 + 1);
    ~Private() { kiss_fftr_free(config); }
};

FFTRealWrapper::FFTRealWrapper()
    : d(new Private)
{
}

FFTRealWrapper::~FFTRealWrapper() = default;

void FFTRealWrapper::calculateFFT(float *out, const float *in)
{
    constexpr int half = Points / 2;
    kiss_fftr(d->config, in, d->bins.data());
    for (int i = 0; i <= half; ++i)
        out[i] = d->bins[i].r;
    for (int i = 1; i < half; ++i)
        out[half + i] = d->bins[i].i;
}
