-- The modules of the system and the menu a fresh installation starts with.
--
-- Module "00" is the common module: its entries show in every module. Its
-- codes are kept apart from the modules' own: the pad "M00" holds one entry
-- per module, coded "M00" + the module id, that switches to that module
-- (the program cambiar_modulo); the pad "M99" holds the common windows.
-- The modules use the codes "M01" to "M98" for their pads.
--
-- Id_Registro is the module id followed by the entry code. Id_Linea numbers
-- the entries in the order they were added; the menu editor gives a new
-- entry one more than the highest. Each later part of the system adds its
-- own entries here.

INSERT INTO prg_modulos (Id_Modulo, Descripcion, Icono, Estado) VALUES
  ('00', 'General',                      'Sistema.ico',      1),
  ('01', 'Seguridad',                    'seguridad.ico',    1),
  ('02', 'Catastro',                     'catastro.ico',     1),
  ('03', 'Comercial y Facturación',      'facturacion.ico',  1),
  ('04', 'Caja y Contabilidad',          'caja.ico',         1),
  ('05', 'Operaciones y Logística',      'logistica.ico',    1),
  ('06', 'Solicitudes y Presupuestos',   'solicitudes.ico',  1),
  ('07', 'Atención al Cliente',          'atencion.ico',     1);

INSERT INTO prg_menu (Id_Registro, Id_Modulo, Id_Menu, Tipo_Menu, Texto_Mostrar, Comando, Libre_Acceso, Icono, Id_Linea) VALUES
  -- Common module: switching modules, and the common windows.
  ('00M00',   '00', 'M00',   'M', 'Módulos',                    '',                                1, 'Modulos.ico',      '001'),
  ('00M0001', '00', 'M0001', 'E', 'Seguridad',                  ' Do cambiar_modulo With ''01''',  1, 'seguridad.ico',    '002'),
  ('00M0002', '00', 'M0002', 'E', 'Catastro',                   ' Do cambiar_modulo With ''02''',  1, 'catastro.ico',     '003'),
  ('00M0003', '00', 'M0003', 'E', 'Comercial y Facturación',    ' Do cambiar_modulo With ''03''',  1, 'facturacion.ico',  '004'),
  ('00M0004', '00', 'M0004', 'E', 'Caja y Contabilidad',        ' Do cambiar_modulo With ''04''',  1, 'caja.ico',         '005'),
  ('00M0005', '00', 'M0005', 'E', 'Operaciones y Logística',    ' Do cambiar_modulo With ''05''',  1, 'logistica.ico',    '006'),
  ('00M0006', '00', 'M0006', 'E', 'Solicitudes y Presupuestos', ' Do cambiar_modulo With ''06''',  1, 'solicitudes.ico',  '007'),
  ('00M0007', '00', 'M0007', 'E', 'Atención al Cliente',        ' Do cambiar_modulo With ''07''',  1, 'atencion.ico',     '008'),
  ('00M99',   '00', 'M99',   'M', 'Sistema',                    '',                                1, 'Sistema.ico',      '009'),
  ('00M9901', '00', 'M9901', 'E', 'Seleccionar Periodo',        ' Do Form frm_sel_periodo',        1, 'periodo.ico',      '010'),

  -- Security: workstations and sessions, internal messages.
  ('01M01',   '01', 'M01',   'M', 'Estaciones y Sesiones',      '',                                1, 'estaciones.ico',   '011'),
  ('01M0101', '01', 'M0101', 'E', 'Estaciones Registradas',     ' Do Form frm_estaciones',         0, 'estaciones.ico',   '012'),
  ('01M0102', '01', 'M0102', 'E', 'Orden de Cierre de Sistema', ' Do Form frm_orden_cierre_sistema', 0, 'cierre.ico',     '013'),
  ('01M02',   '01', 'M02',   'M', 'Mensajes',                   '',                                1, 'mensaje.ico',      '014'),
  ('01M0201', '01', 'M0201', 'E', 'Enviar Mensaje',             ' Do Form frm_envia_mensaje',      1, 'mensaje.ico',      '015'),

  -- Every other module starts with the three standard pads.
  ('02M01',   '02', 'M01',   'M', 'Catalogo de Datos',          '',                                1, 'Catalogo.ico',     '016'),
  ('02M02',   '02', 'M02',   'M', 'Operaciones',                '',                                1, 'Operaciones.ico',  '017'),
  ('02M03',   '02', 'M03',   'M', 'Reportes',                   '',                                1, 'Reportes.ico',     '018'),
  ('03M01',   '03', 'M01',   'M', 'Catalogo de Datos',          '',                                1, 'Catalogo.ico',     '019'),
  ('03M02',   '03', 'M02',   'M', 'Operaciones',                '',                                1, 'Operaciones.ico',  '020'),
  ('03M03',   '03', 'M03',   'M', 'Reportes',                   '',                                1, 'Reportes.ico',     '021'),
  ('04M01',   '04', 'M01',   'M', 'Catalogo de Datos',          '',                                1, 'Catalogo.ico',     '022'),
  ('04M02',   '04', 'M02',   'M', 'Operaciones',                '',                                1, 'Operaciones.ico',  '023'),
  ('04M03',   '04', 'M03',   'M', 'Reportes',                   '',                                1, 'Reportes.ico',     '024'),
  ('05M01',   '05', 'M01',   'M', 'Catalogo de Datos',          '',                                1, 'Catalogo.ico',     '025'),
  ('05M02',   '05', 'M02',   'M', 'Operaciones',                '',                                1, 'Operaciones.ico',  '026'),
  ('05M03',   '05', 'M03',   'M', 'Reportes',                   '',                                1, 'Reportes.ico',     '027'),
  ('06M01',   '06', 'M01',   'M', 'Catalogo de Datos',          '',                                1, 'Catalogo.ico',     '028'),
  ('06M02',   '06', 'M02',   'M', 'Operaciones',                '',                                1, 'Operaciones.ico',  '029'),
  ('06M03',   '06', 'M03',   'M', 'Reportes',                   '',                                1, 'Reportes.ico',     '030'),
  ('07M01',   '07', 'M01',   'M', 'Catalogo de Datos',          '',                                1, 'Catalogo.ico',     '031'),
  ('07M02',   '07', 'M02',   'M', 'Operaciones',                '',                                1, 'Operaciones.ico',  '032'),
  ('07M03',   '07', 'M03',   'M', 'Reportes',                   '',                                1, 'Reportes.ico',     '033');

-- The about window, open to every user, in the common "Sistema" pad.
INSERT INTO prg_menu (Id_Registro, Id_Modulo, Id_Menu, Tipo_Menu, Texto_Mostrar, Comando, Libre_Acceso, Icono, Id_Linea)
SELECT '00M9902', '00', 'M9902', 'E', 'Acerca de', ' Do Form frm_acercade', 1, 'Sistema.ico',
       LPAD(IFNULL(MAX(CAST(Id_Linea AS UNSIGNED)), 0) + 1, 3, '0')
  FROM prg_menu;
