// Time of day and Delay, from the host.
#pragma once

#include <cstdint>

namespace pc {

struct TimeOfDay {
  uint16_t hour = 0, minute = 0, second = 0, hundredths = 0;
};

TimeOfDay GetTime();
// hour * 360000 + minute * 6000 + second * 100 + hundredths
uint32_t TimeOfDayHundredths();
uint32_t ToHundredths(const TimeOfDay& t);
void Delay(unsigned ms);

}  // namespace pc
