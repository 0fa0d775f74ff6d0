// The shared module of DalvoraV4 (globals and procedures) is filled in here.
