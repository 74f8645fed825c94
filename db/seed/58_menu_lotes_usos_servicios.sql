-- The lot list, the property-use tree and the service types, in the
-- "Catalogo de Datos" pad of the registry module. Id_Linea continues from the
-- highest, as the menu editor numbers entries.
INSERT INTO prg_menu (Id_Registro, Id_Modulo, Id_Menu, Tipo_Menu, Texto_Mostrar, Comando, Libre_Acceso, Icono, Id_Linea)
SELECT e.Id_Registro, e.Id_Modulo, e.Id_Menu, e.Tipo_Menu, e.Texto_Mostrar, e.Comando, e.Libre_Acceso, e.Icono,
       LPAD(b.ultima + e.n, 3, '0')
  FROM (SELECT '02M0170' AS Id_Registro, '02' AS Id_Modulo, 'M0170' AS Id_Menu, 'E' AS Tipo_Menu,
               'Lotes y Sublotes' AS Texto_Mostrar, ' Do Form frm_lotes_listado' AS Comando, 0 AS Libre_Acceso,
               'Catalogo.ico' AS Icono, 1 AS n
        UNION ALL SELECT '02M0171', '02', 'M0171', 'E', 'Usos de Predios', ' Do Form frm_usospredios', 0,
               'Catalogo.ico', 2 AS n
        UNION ALL SELECT '02M0172', '02', 'M0172', 'E', 'Tipos de Servicio', ' Do Form frm_tipos_servicios', 0,
               'Catalogo.ico', 3 AS n) e
  CROSS JOIN (SELECT IFNULL(MAX(CAST(Id_Linea AS UNSIGNED)), 0) AS ultima FROM prg_menu) b;
