# The sizes the program icon is drawn at (assets/icons/korvala-<size>.png): installed into the
# icon theme, and given to the window manager by the window.
set(KORVALA_ICON_SIZES 32 48 64 128 256)
