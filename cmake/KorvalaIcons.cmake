# The sizes the program icon is drawn at (assets/icons/korvala-<size>.png): installed into the
# icon theme, and given to the window manager by the window.
set(KORVALA_ICON_SIZES 32 48 64 128 256)
set(KORVALA_ICON_DIR ${PROJECT_SOURCE_DIR}/assets/icons)
# The program icon of Windows, at every size in one file: the executable's and the installer's.
set(KORVALA_WINDOWS_ICON ${KORVALA_ICON_DIR}/korvala.ico)
