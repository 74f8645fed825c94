-- Key registry: every table code and common-code list of the system, with the
-- table it keys and the form of its keys (prg_generar_indice hands them out).
--   Ancho_Indice  width of the whole key, prefix included
--   Pre_Indice    prefix; most keys are digits only, so that a key typed with
--                 its leading zeros left out can be filled back to its width
--   Valor_Indice  last counter value handed out: 0, nothing handed out yet
--   Genera_Indice 1 for codes that hand out keys, 0 for codes that only name
--                 a table in the audit log
--   Visible_Usuario 1 for the common-code lists (kept in cat_tcomun, where a
--                 list's own counter numbers its entries' Codigo)
-- The width never exceeds the key column. Forms the windows rely on: users
-- "US" + 3 digits, profiles 3 characters, property-use classes and types 3,
-- problem groups and problem details 5, sectors "S" + 4 (five characters),
-- zones begin with "Z" and blocks with "M" (ten characters), streets with
-- "V", service connections 8 digits, materials 6 digits.
-- Parameter ids and user-attribute ids that share these letters and digits
-- (the parameters SEG01, FAC01 ..., the attributes CJA01, CJA02) are other
-- namespaces and are not registered here.
INSERT INTO prg_tablas (Id_Tabla, Grupo, NomTabla, Ancho_Indice, Pre_Indice, Valor_Indice, Descripcion,
                        Genera_Indice, Visible_Usuario) VALUES
-- Security and program
('SEG01', 'SEGURIDAD', 'seg_perfiles', 3, '', 0, 'PERFILES DE USUARIO', 1, 0),
('SEG02', 'SEGURIDAD', 'seg_usuarios', 5, 'US', 0, 'USUARIOS DEL SISTEMA', 1, 0),
('SEG03', 'SEGURIDAD', 'seg_estaciones', 10, '', 0, 'ESTACIONES DE TRABAJO', 1, 0),
('SEG05', 'SEGURIDAD', 'seg_sesiones', 10, '', 0, 'SESIONES DE USUARIO', 1, 0),
('SEG06', 'SEGURIDAD', 'seg_bitacora', 10, '', 0, 'BITACORA DE ACCIONES', 1, 0),
('SEG09', 'SEGURIDAD', 'seg_ordencierre', 10, '', 0, 'ORDENES DE CIERRE REMOTO', 1, 0),
('PRG03', 'PROGRAMA', 'prg_mensajes', 10, '', 0, 'MENSAJES INTERNOS', 1, 0),
-- Human resources
('RHS01', 'RECURSOS HUMANOS', 'rhs_personal', 10, '', 0, 'PERSONAL', 1, 0),
('RHS12', 'RECURSOS HUMANOS', 'rhs_contratos', 10, '', 0, 'CONTRATOS DEL PERSONAL', 1, 0),
-- General registry
('GEN03', 'GENERALES', 'gen_docident', 10, '', 0, 'TIPOS DE DOCUMENTO DE IDENTIDAD', 1, 0),
('GEN07', 'GENERALES', 'gen_proveedores', 10, '', 0, 'PROVEEDORES', 1, 0),
('GEN09', 'GENERALES', 'gen_archivos', 10, '', 0, 'ARCHIVOS ADJUNTOS', 1, 0),
('GEN11', 'GENERALES', 'gen_predios', 10, '', 0, 'PREDIOS', 1, 0),
('GEN12', 'GENERALES', 'gen_personas', 10, '', 0, 'PERSONAS', 1, 0),
('GEN16', 'GENERALES', 'gen_suministros', 8, '', 0, 'SUMINISTROS', 1, 0),
('GEN13', 'GENERALES', 'cat_tcomun', 4, '', 0, 'DOCUMENTOS DE SUSTENTO DE PROPIEDAD', 1, 1),
('GEN14', 'GENERALES', 'cat_tcomun', 4, '', 0, 'CONDICION DEL SOLICITANTE O PRESENTANTE', 1, 1),
('GEN15', 'GENERALES', 'cat_tcomun', 4, '', 0, 'DOCUMENTOS DE RESULTADO DE FACTIBILIDAD', 1, 1),
-- Cadastre
('CAT00', 'CATASTRO', 'cat_tcomun', 10, '', 0, 'REGISTROS DE TABLAS COMUNES', 1, 0),
('CAT01', 'CATASTRO', 'cat_reservorios', 10, '', 0, 'RESERVORIOS', 1, 0),
('CAT03', 'CATASTRO', 'cat_horabast', 10, '', 0, 'HORARIOS DE ABASTECIMIENTO', 1, 0),
('CAT04', 'CATASTRO', 'cat_sectores', 5, 'S', 0, 'SECTORES', 1, 0),
('CAT05', 'CATASTRO', 'cat_zonas', 10, 'Z', 0, 'ZONAS', 1, 0),
('CAT06', 'CATASTRO', 'cat_manzanas', 10, 'M', 0, 'MANZANAS', 1, 0),
('CAT07', 'CATASTRO', 'cat_vias', 10, 'V', 0, 'VIAS Y CALLES', 1, 0),
('CAT11', 'CATASTRO', 'cat_tservic', 10, '', 0, 'TIPOS DE SERVICIO', 1, 0),
('CAT13', 'CATASTRO', 'cat_usopredio', 3, '', 0, 'CLASES DE USO DE PREDIO', 1, 0),
('CAT14', 'CATASTRO', 'cat_usopredio', 3, '', 0, 'TIPOS Y USOS DE PREDIO', 1, 0),
('CAT39', 'CATASTRO', 'cat_modelos_medidor', 10, '', 0, 'MODELOS DE MEDIDOR Y MEDIDORES', 1, 0),
('CAT40', 'CATASTRO', 'cat_lotes', 10, '', 0, 'LOTES', 1, 0),
('CAT41', 'CATASTRO', 'cat_sublote', 10, '', 0, 'SUBLOTES', 1, 0),
('CAT08', 'CATASTRO', 'cat_tcomun', 4, '', 0, 'TIPOS DE CONSTRUCCION', 1, 1),
('CAT22', 'CATASTRO', 'cat_tcomun', 4, '', 0, 'MATERIALES DE VEREDA', 1, 1),
('CAT26', 'CATASTRO', 'cat_tcomun', 4, '', 0, 'TIPOS DE SUELO', 1, 1),
('CAT30', 'CATASTRO', 'cat_tcomun', 4, '', 0, 'MARCAS DE MEDIDOR', 1, 1),
('CAT31', 'CATASTRO', 'cat_tcomun', 4, '', 0, 'DIAMETROS DE MEDIDOR', 1, 1),
('CAT32', 'CATASTRO', 'cat_tcomun', 4, '', 0, 'MATERIALES DE MEDIDOR', 1, 1),
('CAT33', 'CATASTRO', 'cat_tcomun', 4, '', 0, 'TIPOS DE MEDIDOR', 1, 1),
('CAT35', 'CATASTRO', 'cat_tcomun', 4, '', 0, 'NORMAS DE FABRICACION DE MEDIDOR', 1, 1),
('CAT36', 'CATASTRO', 'cat_tcomun', 4, '', 0, 'CLASES DE MEDIDOR', 1, 1),
('CAT37', 'CATASTRO', 'cat_tcomun', 4, '', 0, 'PRESIONES DE MEDIDOR', 1, 1),
-- Billing and tariffs
('FAC01', 'FACTURACION', 'fac_ciclos', 10, '', 0, 'CICLOS DE FACTURACION', 1, 0),
('FAC02', 'FACTURACION', 'fac_ciclos_programacion', 10, '', 0, 'PROCESOS DE FACTURACION', 1, 0),
('FAC03', 'FACTURACION', 'fac_conceptos', 10, '', 0, 'CONCEPTOS DE FACTURACION', 1, 0),
('FAC04', 'FACTURACION', 'fac_conceptos_montos', 10, '', 0, 'PRECIOS DE CONCEPTOS', 1, 0),
('FAC05', 'FACTURACION', 'fac_tarifa_tipocategoria', 10, '', 0, 'TIPOS DE CATEGORIA TARIFARIA', 1, 0),
('FAC06', 'FACTURACION', 'fac_tarifa_categoria', 10, '', 0, 'CATEGORIAS TARIFARIAS', 1, 0),
('FAC07', 'FACTURACION', 'fac_tarifas', 10, '', 0, 'TARIFAS', 1, 0),
('FAC08', 'FACTURACION', 'fac_tarifarios', 10, '', 0, 'TARIFARIOS', 1, 0),
('FAC09', 'FACTURACION', 'fac_tarifarios_detalle', 10, '', 0, 'DETALLES DE TARIFARIO', 1, 0),
('FAC12', 'FACTURACION', 'fac_tarifarios_detalle_bloque', 10, '', 0, 'RANGOS DE CONSUMO', 1, 0),
-- Cash desk
('CJA02', 'CAJA', 'cja_agentes', 10, '', 0, 'AGENTES RECAUDADORES', 1, 0),
('CJA03', 'CAJA', 'cja_cajas', 10, '', 0, 'CAJAS', 1, 0),
('CJA06', 'CAJA', 'cja_movimientos_cabecera_caja', 10, '', 0, 'MOVIMIENTOS DE CAJA', 1, 0),
('CJA07', 'CAJA', 'cja_movimientos_detalle_caja', 10, '', 0, 'DETALLE DE MOVIMIENTOS DE CAJA', 1, 0),
('CJA09', 'CAJA', 'cja_cuadre_cab', 10, '', 0, 'CUADRES DE CAJA', 1, 0),
('CJA10', 'CAJA', 'cja_cuadre_det', 10, '', 0, 'DETALLE DE CUADRES DE CAJA', 1, 0),
('CJA11', 'CAJA', 'cja_movimiento_anula', 10, '', 0, 'ANULACIONES DE MOVIMIENTOS DE CAJA', 1, 0),
('CJA01', 'CAJA', 'cat_tcomun', 4, '', 0, 'RUBROS DE AGENTE RECAUDADOR', 1, 1),
-- Accounting
('CTB01', 'CONTABILIDAD', 'ctb_doctributario', 3, '', 0, 'DOCUMENTOS TRIBUTARIOS', 1, 0),
('CTB03', 'CONTABILIDAD', 'ctb_ccosto', 8, '', 0, 'CENTROS DE COSTO', 0, 0),
('CTB04', 'CONTABILIDAD', 'ctb_series', 10, '', 0, 'SERIES DE DOCUMENTOS', 1, 0),
('CTB05', 'CONTABILIDAD', 'ctb_docemitidos_cab', 10, '', 0, 'DOCUMENTOS EMITIDOS', 1, 0),
('CTB06', 'CONTABILIDAD', 'ctb_docemitidos_det', 10, '', 0, 'LINEAS DE DOCUMENTOS EMITIDOS', 1, 0),
-- Field operations
('OPE02', 'OPERACIONES', 'ope_trabajos', 10, '', 0, 'TRABAJOS', 1, 0),
('OPE03', 'OPERACIONES', 'ope_trabajos_detalle', 10, '', 0, 'MATERIALES DE TRABAJOS', 1, 0),
('OPE04', 'OPERACIONES', 'ope_padron_cortes_cab', 10, '', 0, 'PADRONES DE CORTE', 1, 0),
('OPE05', 'OPERACIONES', 'ope_rutas_cab', 10, '', 0, 'RUTAS OPERATIVAS', 1, 0),
('OPE06', 'OPERACIONES', 'ope_ordentrabajo', 10, '', 0, 'ORDENES DE TRABAJO', 1, 0),
('OPE07', 'OPERACIONES', 'ope_ordentrabajo_personal', 10, '', 0, 'PERSONAL DE ORDENES DE TRABAJO', 1, 0),
('OPE08', 'OPERACIONES', 'ope_ordentrabajo_trabajos', 10, '', 0, 'PREDIOS DE ORDENES DE TRABAJO', 1, 0),
('OPE09', 'OPERACIONES', 'ope_ordentrabajo_vehiculo', 10, '', 0, 'VEHICULOS DE ORDENES DE TRABAJO', 1, 0),
('OPE10', 'OPERACIONES', 'ope_padron_cortes_det', 10, '', 0, 'LINEAS DE PADRONES DE CORTE', 1, 0),
('OPE01', 'OPERACIONES', 'cat_tcomun', 4, '', 0, 'TIPOS DE TRABAJO', 1, 1),
-- Warehouse, logistics and vehicles
('ALM01', 'ALMACEN', 'alm_movimientos', 10, '', 0, 'TIPOS DE MOVIMIENTO DE ALMACEN', 1, 0),
('ALM02', 'ALMACEN', 'alm_almacenes', 10, '', 0, 'ALMACENES', 1, 0),
('ALM05', 'ALMACEN', 'alm_undmedida', 10, '', 0, 'UNIDADES DE MEDIDA', 1, 0),
('ALM06', 'ALMACEN', 'alm_materiales', 6, '', 0, 'MATERIALES', 1, 0),
('ALM03', 'ALMACEN', 'cat_tcomun', 4, '', 0, 'MARCAS DE MATERIAL', 1, 1),
('ALM04', 'ALMACEN', 'cat_tcomun', 4, '', 0, 'GRUPOS DE MATERIAL', 1, 1),
('LOG01', 'LOGISTICA', 'log_precios', 6, '', 0, 'PRECIOS DE MATERIALES', 0, 0),
('LOG02', 'LOGISTICA', 'log_historial_precios', 10, '', 0, 'HISTORIAL DE PRECIOS', 1, 0),
('LOG06', 'LOGISTICA', 'log_servicios', 10, '', 0, 'SERVICIOS LOGISTICOS', 1, 0),
('LOG03', 'LOGISTICA', 'cat_tcomun', 4, '', 0, 'PRIORIDADES DE REQUERIMIENTO', 1, 1),
('VEH06', 'VEHICULOS', 'veh_vehiculos', 10, '', 0, 'VEHICULOS', 1, 0),
('VEH01', 'VEHICULOS', 'cat_tcomun', 4, '', 0, 'TIPOS DE VEHICULO', 1, 1),
('VEH02', 'VEHICULOS', 'cat_tcomun', 4, '', 0, 'MARCAS DE VEHICULO', 1, 1),
('VEH03', 'VEHICULOS', 'cat_tcomun', 4, '', 0, 'USOS DE VEHICULO', 1, 1),
('VEH04', 'VEHICULOS', 'cat_tcomun', 4, '', 0, 'COMBUSTIBLES DE VEHICULO', 1, 1),
('VEH05', 'VEHICULOS', 'cat_tcomun', 4, '', 0, 'MODELOS DE VEHICULO', 1, 1),
-- Connection requests, feasibility and budgets
('PSP01', 'SOLICITUDES', 'psp_tiposolicitud', 10, '', 0, 'TIPOS DE SOLICITUD', 1, 0),
('PSP02', 'SOLICITUDES', 'psp_solicitudes', 10, '', 0, 'SOLICITUDES', 1, 0),
('PSP03', 'SOLICITUDES', 'psp_factibilidades_solictudes', 10, '', 0, 'FACTIBILIDADES DE SOLICITUD', 1, 0),
('PSP04', 'SOLICITUDES', 'psp_plantilla_cab', 10, '', 0, 'PLANTILLAS DE PRESUPUESTO', 1, 0),
('PSP05', 'SOLICITUDES', 'psp_plantilla_det', 10, '', 0, 'DETALLE DE PLANTILLAS DE PRESUPUESTO', 1, 0),
('PSP06', 'SOLICITUDES', 'psp_presupuesto_cab', 10, '', 0, 'PRESUPUESTOS', 1, 0),
('PSP07', 'SOLICITUDES', 'psp_presupuesto_det', 10, '', 0, 'DETALLE DE PRESUPUESTOS', 1, 0),
-- Customer service
('ATC03', 'ATENCION AL CLIENTE', 'atc_contactos', 10, '', 0, 'CONTACTOS', 1, 0),
('ATC04', 'ATENCION AL CLIENTE', 'atc_interacc_usuario', 3, '', 0, 'TIPOS DE INTERACCION CON USUARIOS', 1, 0),
('ATC05', 'ATENCION AL CLIENTE', 'atc_interacc_correlativos', 10, '', 0, 'CORRELATIVOS DE INTERACCION POR SUCURSAL', 1, 0),
('ATC08', 'ATENCION AL CLIENTE', 'atc_problem_solatenc', 5, '', 0, 'GRUPOS DE PROBLEMATICA', 1, 0),
('ATC09', 'ATENCION AL CLIENTE', 'atc_problem_solatenc', 5, '', 0, 'DETALLES DE PROBLEMATICA', 1, 0),
('ATC10', 'ATENCION AL CLIENTE', 'atc_interaccion_registros', 10, '', 0, 'REGISTRO DE INTERACCIONES', 1, 0),
('ATC06', 'ATENCION AL CLIENTE', 'cat_tcomun', 4, '', 0, 'MODALIDADES DE PRESENTACION', 1, 1),
('ATC07', 'ATENCION AL CLIENTE', 'cat_tcomun', 4, '', 0, 'PRIORIDADES DE ATENCION', 1, 1),
('ATC11', 'ATENCION AL CLIENTE', 'cat_tcomun', 4, '', 0, 'TIPOS DE EMERGENCIA', 1, 1);
