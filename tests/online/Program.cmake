add_dependencies(${program} ZelvanOnline)
target_link_libraries(${program} PRIVATE ZelvanOnlineModel)
target_link_libraries(${program} PRIVATE StandInActuator)
