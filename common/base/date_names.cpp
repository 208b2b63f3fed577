#include "base/date_names.h"

namespace lumivane {

const DateNames& EnglishDateNames() {
  static const DateNames names = [] {
    DateNames n;
    n.months = {"January", "February", "March",     "April",   "May",      "June",
                "July",    "August",   "September", "October", "November", "December"};
    n.abbreviatedMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    n.genitiveMonths = n.months;
    n.abbreviatedGenitiveMonths = n.abbreviatedMonths;
    n.days = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
    n.abbreviatedDays = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    return n;
  }();
  return names;
}

}  // namespace lumivane
