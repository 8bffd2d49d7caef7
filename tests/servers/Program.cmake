add_dependencies(${program} ZelvanLogExtract ZelvanOnline ZelvanDPV0Config)
target_link_libraries(${program} PRIVATE version)
# These tests unregister servers that other programs use.
set(runs_alone ON)
