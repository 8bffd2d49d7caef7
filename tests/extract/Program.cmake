add_dependencies(${program} ZelvanLogExtract)
target_link_libraries(${program} PRIVATE ZelvanLogExtractModel)
