target_sources(${program} PRIVATE areas/Bitmaps.rc)
