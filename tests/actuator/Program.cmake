add_dependencies(${program} ZelvanLogExtract ZelvanOnline ZelvanDPV0Config)
target_link_libraries(${program} PRIVATE StandInActuator)
