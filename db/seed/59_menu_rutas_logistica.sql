-- Stock-movement types and logistics services in the "Catalogo de Datos" pad,
-- the operating routes and the purchase requisition in the "Operaciones" pad
-- of the operations and logistics module. Rights of their own (not open to
-- every user). Id_Linea continues from the highest, as the menu editor
-- numbers entries.
INSERT INTO prg_menu (Id_Registro, Id_Modulo, Id_Menu, Tipo_Menu, Texto_Mostrar, Comando, Libre_Acceso, Icono, Id_Linea)
SELECT e.Id_Registro, e.Id_Modulo, e.Id_Menu, e.Tipo_Menu, e.Texto_Mostrar, e.Comando, e.Libre_Acceso, e.Icono,
       LPAD(b.ultima + e.n, 3, '0')
  FROM (SELECT '05M0120' AS Id_Registro, '05' AS Id_Modulo, 'M0120' AS Id_Menu, 'E' AS Tipo_Menu,
               'Tipos de Movimiento de Almacen' AS Texto_Mostrar, ' Do Form frm_almmovimientos_listado' AS Comando,
               0 AS Libre_Acceso, 'Catalogo.ico' AS Icono, 1 AS n
        UNION ALL SELECT '05M0121', '05', 'M0121', 'E', 'Servicios', ' Do Form frm_servicios_listado', 0,
               'logistica.ico', 2
        UNION ALL SELECT '05M0220', '05', 'M0220', 'E', 'Rutas Operativas', ' Do Form frm_rutas_operativas', 0,
               'Operaciones.ico', 3
        UNION ALL SELECT '05M0221', '05', 'M0221', 'E', 'Requerimiento de Compra', ' Do Form frm_reqcompra', 0,
               'logistica.ico', 4) e
  CROSS JOIN (SELECT IFNULL(MAX(CAST(Id_Linea AS UNSIGNED)), 0) AS ultima FROM prg_menu) b;
