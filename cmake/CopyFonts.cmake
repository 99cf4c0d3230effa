# SPDX-License-Identifier: GPL-2.0-or-later
# Copies the Hebrew font files that exist in the assets folder beside the program.
foreach(font Vilnad__.ttf Ksavyadd.ttf)
  if(EXISTS "${SRC}/${font}")
    file(COPY_FILE "${SRC}/${font}" "${DST}/${font}" ONLY_IF_DIFFERENT)
  endif()
endforeach()
