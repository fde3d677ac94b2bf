/*
 * Expresses the time of day as hundredths of a second since midnight and converts it to and from
 * fields. The running time and the delay come from the current host, while
 * LocalTimeOfDayHundredths reads the system clock itself.
 */
#include "platform/clock.h"

#include <chrono>
#include <ctime>

#include "platform/host_api.h"
#include "platform/host_calls.h"

namespace pc {

inline constexpr uint32_t HUNDREDTHS_PER_HOUR = 360000;
inline constexpr uint32_t HUNDREDTHS_PER_MINUTE = 6000;
inline constexpr uint32_t HUNDREDTHS_PER_SECOND = 100;

TimeOfDay GetTime() {
  // A single reading keeps the fields consistent. 4953025 splits into 13:45:30.25: divided by 6000
  // it is 825 minutes, and 825 % 60 is 45.
  uint32_t t = TimeOfDayHundredths();
  TimeOfDay time;
  time.hour = static_cast<uint16_t>(t / HUNDREDTHS_PER_HOUR);
  time.minute = static_cast<uint16_t>(t / HUNDREDTHS_PER_MINUTE % 60);
  time.second = static_cast<uint16_t>(t / HUNDREDTHS_PER_SECOND % 60);
  time.hundredths = static_cast<uint16_t>(t % HUNDREDTHS_PER_SECOND);
  return time;
}

uint32_t TimeOfDayHundredths() {
  return CurrentHost().TimeOfDayHundredths();
}

uint32_t ToHundredths(const TimeOfDay& t) {
  return t.hour * HUNDREDTHS_PER_HOUR + t.minute * HUNDREDTHS_PER_MINUTE +
         t.second * HUNDREDTHS_PER_SECOND + t.hundredths;
}

void Delay(unsigned ms) {
  CurrentHost().Delay(ms);
}

uint32_t LocalTimeOfDayHundredths() {
  auto now = std::chrono::system_clock::now();
  std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  auto sinceEpoch = now.time_since_epoch();
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count() % 1000;
  // Before 1970 the remainder is negative.
  if (ms < 0) ms += 1000;
  // A leap second can make tm_sec 60; holding it at 59 keeps the result below 8640000, a full day.
  TimeOfDay t{static_cast<uint16_t>(local.tm_hour), static_cast<uint16_t>(local.tm_min),
              static_cast<uint16_t>(local.tm_sec > 59 ? 59 : local.tm_sec),
              static_cast<uint16_t>(ms / 10)};
  return ToHundredths(t);
}

}  // namespace pc
