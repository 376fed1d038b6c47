# A map of two modules for the check of includes: top/high builds on low.
set(DEEDWELL_MODULES low top/high)
set(DEEDWELL_REACH_low low)
set(DEEDWELL_REACH_top/high low top/high)
