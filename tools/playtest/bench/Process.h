#pragma once

namespace quendrel {

/// Since the system launched this process, and up to a hundredth of a second too many.
double MillisecondsSinceLaunch();

double ResidentMib();
double PeakResidentMib();

}  // namespace quendrel
