# Text as an NSIS string holds it: a dollar sign doubled, a quote escaped.
function(korvala_nsis_string out text)
  string(REPLACE "$" "$$" text "${text}")
  string(REPLACE "\"" "$\\\"" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()
