-- ---- Menu entries of the connection requests, in the requests module: the
-- request types in "Catalogo de Datos", the branch's requests (registration
-- and admission) in "Operaciones". Rights of their own (not open to every
-- user). Id_Linea is one more than the highest, as the menu editor numbers
-- entries.
INSERT INTO prg_menu (Id_Registro, Id_Modulo, Id_Menu, Tipo_Menu, Texto_Mostrar, Comando, Libre_Acceso, Icono, Id_Linea)
SELECT '06M0101', '06', 'M0101', 'E', 'Tipos de Solicitud', ' Do Form frm_psptiposolicitud_listado', 0,
       'Catalogo.ico', LPAD(IFNULL(MAX(CAST(Id_Linea AS UNSIGNED)), 0) + 1, 3, '0')
  FROM prg_menu;
INSERT INTO prg_menu (Id_Registro, Id_Modulo, Id_Menu, Tipo_Menu, Texto_Mostrar, Comando, Libre_Acceso, Icono, Id_Linea)
SELECT '06M0201', '06', 'M0201', 'E', 'Solicitudes por Sucursal', ' Do Form frm_listado_solicitudes_x_sucursales', 0,
       'Operaciones.ico', LPAD(IFNULL(MAX(CAST(Id_Linea AS UNSIGNED)), 0) + 1, 3, '0')
  FROM prg_menu;
