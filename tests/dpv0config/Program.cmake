add_dependencies(${program} ZelvanDPV0Config)
